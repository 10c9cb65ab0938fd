/*
 * Turns the panels' table rows into what their widgets show: captions and hints through the
 * installed translator, and the Russian-only glosses, which are marked with a property and shown
 * or hidden by the current language. ShownInLanguage reads that mark back for panels that show and
 * hide controls themselves.
 */
#include "gui/work/ControlDef.h"

#include <QCoreApplication>
#include <QSpinBox>
#include <QWidget>

#include "engine/base/Language.h"

using namespace Qt::StringLiterals;

namespace {

// The property that marks a gloss shown in Russian only.
constexpr const char* kRussianOnly = "lotrixRussianOnly";

}  // namespace

QString CaptionOf(const TControlDef& control) {
  return QCoreApplication::translate("Captions", control.Caption);
}

QString HintOf(const TControlDef& control, const QWidget& widget) {
  QString tip = QCoreApplication::translate("Hints", control.Hint);
  // For a spin edit with range 1 to 99 the tip reads "<hint> (1 .. 99)"; any other widget gets the
  // translated hint alone.
  if (const auto* spin = qobject_cast<const QSpinBox*>(&widget))
    tip += u" ("_s + QString::number(spin->minimum()) + u" .. "_s +
           QString::number(spin->maximum()) + u')';
  return tip;
}

void ApplyHintsAndGlosses(QWidget& window, const TControlTables& tables) {
  const bool glossesShown = CurrentLanguage() == TLanguage::Russian;
  for (const TControlTable table : tables)
    for (const TControlDef& control : table) {
      const QString name = QString::fromUtf16(control.Name);
      for (QWidget* widget : window.findChildren<QWidget*>(name)) {
        if (control.Hint != nullptr) widget->setToolTip(HintOf(control, *widget));
        if (!control.RussianOnly) continue;
        // The mark stays on the widget, so ShownInLanguage still hides it later, when a panel
        // shows its controls itself.
        widget->setProperty(kRussianOnly, true);
        widget->setVisible(glossesShown);
      }
    }
}

bool ShownInLanguage(const QWidget& widget) {
  return CurrentLanguage() == TLanguage::Russian || !widget.property(kRussianOnly).toBool();
}
