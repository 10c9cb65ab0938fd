// The controller's commands on what the window shows: the report saved or printed as it
// stands in the pane, the forecast's shown table exported, and the backtest of the forecast
// panel's filters.
#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextDocument>

#include "engine/document/PaneTable.h"
#include "engine/export/Export.h"
#include "engine/lottery/FileKind.h"
#include "gui/app/MainWindow.h"
#include "gui/controller/Controller.h"
#include "gui/panels/advanced/PanelWheels.h"
#include "gui/panels/draws/PanelDraws.h"
#include "gui/panels/forecast/PanelForecast.h"
#include "gui/result/PaneDocument.h"
#include "gui/result/PanelShowResult.h"
#include "gui/result/ReportSave.h"
#include "gui/work/WidgetHost.h"
#include "pdf/DocumentPdf.h"

using namespace Qt::StringLiterals;

void TController::CmdSaveReport() {
  const std::shared_ptr<const TReportPane> report = m_form.PanelShowResult->Report();
  if (!report || report->IsEmpty()) {
    m_host.ShowMessage(NoReportMessage());
    return;
  }
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString proposed = QDir(folder.isEmpty() ? QDir::homePath() : folder)
                               .filePath(m_lottery.Name + u" report.html"_s);
  const TCharts& charts = m_form.PanelShowResult->Charts();
  const QString path =
      m_host.AskSaveFileAs(proposed, u"HTML (*.html *.htm);;Text (*.txt);;PDF (*.pdf)"_s +
                                         (charts.empty() ? QString() : u";;SVG (*.svg)"_s));
  if (path.isEmpty()) return;
  if (const QString fault =
          OverwriteFault(path, TFileKind::Text, ProtectedFilesOf(m_lottery.Stamp.Path));
      !fault.isEmpty()) {
    m_host.ShowMessage(fault);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TWriteOutcome outcome = SaveReport(*report, charts, path);
  QApplication::restoreOverrideCursor();
  if (!outcome.Written) m_host.ShowMessage(ReportNotWrittenMessage(path, outcome.Reason));
}

void TController::CmdPrintReport() {
  const std::shared_ptr<const TReportPane> report = m_form.PanelShowResult->Report();
  if (!report || report->IsEmpty()) {
    m_host.ShowMessage(NoReportMessage());
    return;
  }
  if (!TakesPages(*report)) {
    m_host.ShowMessage(TooLongForPagesMessage());
    return;
  }
  QPrinter printer;
  if (!m_host.AskPrinter(printer)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PrintReport(*BuildPaneDocument(*report), printer);
  QApplication::restoreOverrideCursor();
}

void TController::CmdBacktest() {
  TPanelPrognoz* panel = m_form.Panel<TPanelPrognoz>();
  RunPanelJob(
      panel,
      {.Button = nullptr,
       .Action = nullptr,
       .MakeJob = [panel](const TPanelContext& context) { return panel->BacktestJob(context); },
       .Repeats = true});
}

void TController::ExportForecast(TExportTarget target) {
  const TProtectedFiles protect = ProtectedFilesOf(m_lottery.Stamp.Path);
  // The draws panel shown: the history, each draw with its balls.
  if (m_form.PanelTirazhi->isVisible()) {
    ExportPaneTable(target, DrawsSheet(m_lottery), ProposedExportPath(m_lottery.Name, target),
                    m_host, protect);
    return;
  }
  // A report that shows a table of its own (the martingale series).
  if (const std::shared_ptr<const TReportPane> report = m_form.PanelShowResult->Report();
      report && report->Table) {
    ExportPaneTable(
        target, *report->Table,
        ProposedExportPath(report->Table->Title.isEmpty() ? m_lottery.Name : report->Table->Title,
                           target),
        m_host, protect);
    return;
  }
  const auto* wheels = m_form.Panel<TPanelWheel>();
  if (const auto wheel = wheels->Shown(); wheel && m_paneFrom == wheels) {
    ExportRows(target, wheel->PlayedTickets(), ProposedExportPath(wheel->FileStem(), target),
               m_host, wheel->MainBalls(), protect);
    return;
  }
  // The table the forecast's last showing displayed; empty when nothing was shown.
  const TMainPrognoz& prognoz = m_forecast->MainPrognoz;
  ExportTable(target, prognoz.ExportTable,
              ProposedExportPath(m_lottery.Name, prognoz.NextTira, target), m_host,
              m_forecast->Second, ForecastTitle(prognoz.NextTira), protect);
}
