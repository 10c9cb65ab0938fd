#include "ControlInventoryTests.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTableView>
#include <functional>

#include "ShellTestSupport.h"
#include "engine/base/Settings.h"
#include "gui/app/CommandTable.h"
#include "gui/panels/AnalysisPanel.h"
#include "gui/panels/PanelMain.h"
#include "gui/result/PanelShowResult.h"
#include "gui/work/BusyState.h"

using namespace Qt::StringLiterals;

namespace {

// A declared control, the table that declares it, and the panel it must sit in (nullptr for
// the window's own panels, whose controls the status bar shares).
struct TDeclared {
  const TControlDef* Def;
  const QWidget* Panel;
};

QList<TDeclared> Declared(const TfrmMain& form) {
  QList<TDeclared> declared;
  auto add = [&declared](TControlTable table, const QWidget* panel) {
    for (const TControlDef& def : table) declared.append({&def, panel});
  };
  add(TPanelTirazhi::Controls(), nullptr);
  add(TPanelMain::Controls(), form.PanelMain);
  add(TPanelShowResult::Controls(), nullptr);
  for (const TPanelDef* def : PanelDefs())
    if (def->Controls != nullptr)
      add(def->Controls(), form.AnalysisPanel(QString::fromUtf16(def->Name)));
  return declared;
}

// The class a control's name promises, by the start of its name.
bool ClassFitsName(const QWidget& widget) {
  const struct {
    QStringView Prefix;
    std::function<bool(const QWidget&)> Fits;
  } kinds[] = {
      {u"se", [](const QWidget& w) { return qobject_cast<const QSpinBox*>(&w) != nullptr; }},
      {u"btn",
       [](const QWidget& w) { return qobject_cast<const QAbstractButton*>(&w) != nullptr; }},
      {u"check", [](const QWidget& w) { return qobject_cast<const QCheckBox*>(&w) != nullptr; }},
      {u"cb",
       [](const QWidget& w) {
         return qobject_cast<const QCheckBox*>(&w) != nullptr ||
                qobject_cast<const QComboBox*>(&w) != nullptr;
       }},
      {u"combo", [](const QWidget& w) { return qobject_cast<const QComboBox*>(&w) != nullptr; }},
      {u"rb", [](const QWidget& w) { return qobject_cast<const QRadioButton*>(&w) != nullptr; }},
      {u"pole", [](const QWidget& w) { return qobject_cast<const QLineEdit*>(&w) != nullptr; }},
      {u"edit", [](const QWidget& w) { return qobject_cast<const QLineEdit*>(&w) != nullptr; }},
      {u"lb", [](const QWidget& w) { return qobject_cast<const QLabel*>(&w) != nullptr; }},
      {u"Label", [](const QWidget& w) { return qobject_cast<const QLabel*>(&w) != nullptr; }},
      {u"Panel", [](const QWidget& w) { return qobject_cast<const QFrame*>(&w) != nullptr; }},
      {u"grid", [](const QWidget& w) { return qobject_cast<const QTableView*>(&w) != nullptr; }},
      {u"Memo",
       [](const QWidget& w) { return qobject_cast<const QPlainTextEdit*>(&w) != nullptr; }},
  };
  const QString name = widget.objectName();
  for (const auto& kind : kinds)
    if (name.startsWith(kind.Prefix) && name.size() > kind.Prefix.size() &&
        !name[kind.Prefix.size()].isLower())
      return kind.Fits(widget);
  return false;
}

// What the window shows as the control's caption.
QString ShownCaption(const TfrmMain& form, const QWidget& widget) {
  if (&widget == form.PanelTirazhi) return form.PanelTirazhi->Caption();
  if (const auto* panel = qobject_cast<const TAnalysisPanel*>(&widget)) return panel->Caption();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
  return u"(no caption: "_s + QString::fromLatin1(widget.metaObject()->className()) + u')';
}

// Every declared caption and hint as shown, translated (`russian`) or as written in the code.
void VerifyTexts(const TfrmMain& form, const QList<TDeclared>& declared, bool russian) {
  for (const TDeclared& control : declared) {
    const QString name = QString::fromUtf16(control.Def->Name);
    const QWidget* widget = form.findChild<QWidget*>(name);
    if (control.Def->Caption != nullptr) {
      const QString caption = CaptionOf(*control.Def);
      QCOMPARE(ShownCaption(form, *widget), caption);
      // Translated, or written in the code's English.
      QVERIFY2(russian == (caption != QString::fromUtf8(control.Def->Caption)), qPrintable(name));
    }
    // A gloss shows in Russian only (where its panel shows it); a caption never is one.
    if (control.Def->RussianOnly) {
      QVERIFY2(control.Def->Caption == nullptr, qPrintable(name));
      QVERIFY2(ShownInLanguage(*widget) == russian, qPrintable(name));
      const bool forecast = form.PanelMain->ForecastControls().contains(widget);
      if (!russian || !forecast) QVERIFY2(widget->isHidden() != russian, qPrintable(name));
    }
    if (control.Def->Hint != nullptr) {
      const QString hint = QCoreApplication::translate("Hints", control.Def->Hint);
      QVERIFY2(russian == (hint != QString::fromUtf8(control.Def->Hint)), qPrintable(name));
      if (const auto* spin = qobject_cast<const QSpinBox*>(widget))
        QCOMPARE(widget->toolTip(), hint + u" ("_s + QString::number(spin->minimum()) + u" .. "_s +
                                        QString::number(spin->maximum()) + u')');
      else
        QCOMPARE(widget->toolTip(), hint);
    }
  }
}

// No caption of the window in a language other than Russian has a Russian letter: the menu's
// items (but the one naming Russian in Russian), the panels' captions, every label and button, and
// the tips of the chart; the glosses shown in Russian only are hidden.
void VerifyNoRussianShown(const TfrmMain& form) {
  static const QRegularExpression russian(u"[\\x{0400}-\\x{04FF}]"_s);
  for (const TMenuItemDef& item : MenuItems()) {
    const QString name = QString::fromUtf16(item.Name);
    if (item.Member == &TMainMenu::menuRussian || QStringView(item.Parent) == u"menuReopen")
      continue;
    QVERIFY2(!CaptionOf(item).contains(russian), qPrintable(name + u": "_s + CaptionOf(item)));
  }
  for (const QWidget* widget : form.findChildren<QWidget*>()) {
    if (!ShownInLanguage(*widget)) continue;
    QString text;
    if (const auto* panel = qobject_cast<const TAnalysisPanel*>(widget)) text = panel->Caption();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
    QVERIFY2(!text.contains(russian), qPrintable(widget->objectName() + u": "_s + text));
  }
}

}  // namespace

void TControlInventoryTest::init() {
  TSettings settings;
  settings.ClearAll();
  const QString file = CopyExample(m_dir, u"5x36 sample.txt"_s, u"5x36 inventory.txt"_s);
  settings.WriteSetting(QString::fromUtf16(kSettingReopen[0]), file);
}

void TControlInventoryTest::everyDeclaredControlIsBuiltWithItsFacts() {
  TRunningApp app;
  const TfrmMain& form = *app.form;
  const QList<TDeclared> declared = Declared(form);
  QSet<QString> names;
  for (const TDeclared& control : declared) {
    const QString name = QString::fromUtf16(control.Def->Name);
    QVERIFY2(!names.contains(name), qPrintable(u"declared twice: "_s + name));
    names.insert(name);
    QVERIFY2(control.Def->Caption != nullptr || control.Def->Hint != nullptr || control.Def->Busy ||
                 control.Def->RussianOnly,
             qPrintable(u"a row without a fact: "_s + name));
    const QList<QWidget*> widgets = form.findChildren<QWidget*>(name);
    QVERIFY2(widgets.size() == 1, qPrintable(name + u": "_s + QString::number(widgets.size())));
    QVERIFY2(ClassFitsName(*widgets[0]), qPrintable(name));
    if (control.Panel != nullptr)
      QVERIFY2(control.Panel->isAncestorOf(widgets[0]), qPrintable(name));
  }

  VerifyTexts(form, declared, true);
  app.SwitchLanguage();
  app.Settle();
  VerifyTexts(form, declared, false);
  VerifyNoRussianShown(form);

  // A busy guard disables the Busy controls and nothing else; all is back after it.
  const QList<QWidget*> everything = form.findChildren<QWidget*>();
  QHash<const QWidget*, bool> before;
  for (const QWidget* widget : everything)
    before.insert(widget, !widget->testAttribute(Qt::WA_ForceDisabled));
  {
    const TSetBusy busy(app.form.get(), TfrmMain::ControlTables());
    QSet<const QWidget*> disabled;
    for (const TDeclared& control : declared) {
      const QWidget* widget = form.findChild<QWidget*>(QString::fromUtf16(control.Def->Name));
      if (control.Def->Busy) disabled.insert(widget);
    }
    for (const QWidget* widget : everything) {
      const bool enabled = !widget->testAttribute(Qt::WA_ForceDisabled);
      QVERIFY2(enabled == (before.value(widget) && !disabled.contains(widget)),
               qPrintable(widget->objectName()));
    }
  }
  for (const QWidget* widget : everything)
    QVERIFY2(before.value(widget) == !widget->testAttribute(Qt::WA_ForceDisabled),
             qPrintable(widget->objectName()));
}
