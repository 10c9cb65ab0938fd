/*
 * Picks a report file's format from the path's suffix and writes the report through
 * WriteFileAtomically. It also builds the translated messages that the save and print commands
 * show.
 */
#include "gui/result/ReportSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include "engine/document/ReportRender.h"
#include "engine/lottery/Lottery.h"
#include "gui/result/PaneDocument.h"
#include "pdf/DocumentPdf.h"

using namespace Qt::StringLiterals;

TReportFormat ReportFormatOfPath(const QString& path) {
  // The suffix is compared in lower case: "Report.PDF" gives Pdf, and a path with no suffix gives
  // Html.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"pdf"_s) return TReportFormat::Pdf;
  if (suffix == u"txt"_s || suffix == u"text"_s) return TReportFormat::Text;
  if (suffix == u"svg"_s) return TReportFormat::Svg;
  return TReportFormat::Html;
}

namespace {

// Gives the free functions here tr() in the "ReportSave" translation context.
struct TText {
  Q_DECLARE_TR_FUNCTIONS(ReportSave)
};

}  // namespace

TWriteOutcome SaveReport(const TReportPane& report, const TCharts& charts, const QString& path) {
  switch (ReportFormatOfPath(path)) {
    case TReportFormat::Html:
      return WriteFileAtomically(path, RenderHtml(report).toUtf8());
    case TReportFormat::Text:
      return WriteFileAtomically(path, report.Text().toUtf8());
    case TReportFormat::Svg:
      // Without charts no file is written; the outcome carries the message.
      if (charts.empty())
        return {false, TText::tr("This report has no chart: save it as HTML, text or PDF.")};
      return WriteFileAtomically(path, RenderChartSvg(charts).toUtf8());
    case TReportFormat::Pdf:
      break;
  }
  // The page limit is checked only for PDF. The document is built with no cancel flag, so
  // BuildPaneDocument never returns null here.
  if (!TakesPages(report)) return {false, TooLongForPagesMessage()};
  return WriteFileAtomically(
      path, ReportPdf(*BuildPaneDocument(report), QFileInfo(path).completeBaseName()));
}

bool TakesPages(const TReportPane& report) {
  // Each line counts one extra character for its line break.
  return PdfTakes(report.LineCount(), report.Characters() + report.LineCount());
}

QString TooLongForPagesMessage() {
  return TText::tr(
      "A report of more than 100,000 lines or 10,000,000 characters is not laid out on pages "
      "(PDF, print): save it as HTML or text.");
}

QString NoReportMessage() {
  return TText::tr("The result pane is empty: there is no report to save or print.");
}

QString ReportNotWrittenMessage(const QString& path, const QString& reason) {
  // The reason follows the path's sentence after a "\r".
  return TText::tr("The report could not be written to the file \"%1\"")
             .arg(QDir::toNativeSeparators(path)) +
         u"\r"_s + reason;
}
