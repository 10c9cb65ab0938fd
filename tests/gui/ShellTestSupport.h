#pragma once
// Shared pieces of the desktop tests: the bundled examples, the real window started as the
// program starts it, and checks of the result pane's view against a report pane.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ScriptedHost.h"
#include "engine/analyses/ChanceTally.h"
#include "engine/document/ReportPane.h"
#include "engine/document/ReportRender.h"
#include "gui/app/MainWindow.h"
#include "gui/controller/Controller.h"
#include "gui/panels/draws/PanelDraws.h"
#include "gui/result/ReportView.h"

inline QString ExamplesDir() {
  return QDir(QString::fromUtf8(LOTRIX_EXAMPLES_DIR)).canonicalPath();
}

// A copy of a bundled example under a new name, so saves never touch the examples.
inline QString CopyExample(const QTemporaryDir& dir, const QString& example, const QString& name) {
  const QString target = dir.filePath(name);
  QFile::remove(target);
  if (!QFile::copy(ExamplesDir() + u'/' + example, target)) return {};
  QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
  return target;
}

// The real window on the offscreen screen, started as the program starts it.
struct TRunningApp {
  TScriptedHost host;
  std::unique_ptr<TfrmMain> form;
  std::unique_ptr<TController> controller;  // goes before the form it hears

  explicit TRunningApp(const QStringList& openAnswers = {}) {
    host.OpenAnswers = openAnswers;
    form = std::make_unique<TfrmMain>();
    controller = std::make_unique<TController>(*form, host);
    form->show();
    QCoreApplication::processEvents();  // delivers FormActivate
  }
  QAction* Item(const QString& name) const { return form->findChild<QAction*>(name); }
  void Trigger(const QString& name) const { Item(name)->trigger(); }
  // The language menu's other one of Russian and English, as its switch was.
  void SwitchLanguage() const {
    Trigger(Controller().Language() == u"rus" ? QStringLiteral("menuEnglish")
                                              : QStringLiteral("menuRussian"));
  }
  // "rus", "eng" or "deu", through the language menu.
  void SwitchLanguage(const QString& language) const {
    if (language == Controller().Language()) return;
    Trigger(language == u"rus"   ? QStringLiteral("menuRussian")
            : language == u"deu" ? QStringLiteral("menuGerman")
                                 : QStringLiteral("menuEnglish"));
  }
  QString MemoText() const { return form->PanelTirazhi->MemoTirazhi->toPlainText(); }
  TController& Controller() const { return *controller; }
  // Waits until no report runs any more, also the re-run that a change during a report
  // queued for afterwards.
  void Settle() const {
    while (Controller().Work().IsRunning()) Controller().Work().WaitForFinished();
  }
};

// The named, shown controls under `root` that a user cannot see in the window's client area,
// neither directly nor by scrolling the scroll area they are in.
inline QStringList UnreachableControls(const QMainWindow& window, const QWidget& root) {
  QStringList unreachable;
  const QWidget* client = window.centralWidget();
  const QRect clientRect = client->rect();
  for (const QWidget* widget : root.findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty() || !widget->isVisibleTo(&root)) continue;
    // Qt's own parts (a scroll area's bars, a spin box's field) and a scroll area's page.
    if (widget->objectName().startsWith(QStringLiteral("qt_")) ||
        widget->objectName().endsWith(QStringLiteral("Body")))
      continue;
    const QScrollArea* scroll = nullptr;
    for (const QWidget* up = widget->parentWidget(); up != nullptr && !scroll;
         up = up->parentWidget())
      scroll = qobject_cast<const QScrollArea*>(up);
    if (scroll != nullptr && !scroll->widget()->isAncestorOf(widget)) continue;
    const QWidget* frame = scroll != nullptr ? scroll : widget;
    const QRect inClient(frame->mapTo(client, QPoint(0, 0)), frame->size());
    bool seen = !inClient.isEmpty() && clientRect.contains(inClient);
    if (scroll != nullptr) {
      // Inside the scrolled page, and the page's scroll bars reach all of it.
      const QRect inPage(widget->mapTo(scroll->widget(), QPoint(0, 0)), widget->size());
      seen = seen && scroll->widget()->rect().contains(inPage);
    }
    if (!seen) unreachable.append(widget->objectName());
  }
  return unreachable;
}

inline QColor ToColor(TColor c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// The view shows the report itself: every line and every styled run as the engine wrote it,
// and under a report with tests against chance the session's count of them (ChanceTally).
inline void VerifyViewShowsPane(const TReportView& view, const TReportPane& pane) {
  const TReportPane& shown = view.Pane();
  QCOMPARE(shown.LineCount(), pane.LineCount() + (pane.ChanceP ? 1 : 0));
  if (pane.ChanceP) {
    TReportPane counted = pane;
    TChanceTally(TChanceTally::TScope::Session).Note(counted, QLatin1Char('.'));
    const QString line = counted.Line(counted.LineCount() - 1);
    QCOMPARE(shown.Line(pane.LineCount()).section(u':', 0, 0), line.section(u':', 0, 0));
  }
  for (int i = 0; i < pane.LineCount(); ++i) {
    QCOMPARE(shown.Line(i), pane.Line(i));
    QCOMPARE(ResolveRuns(shown.LineAt(i)), ResolveRuns(pane.LineAt(i)));
  }
}
