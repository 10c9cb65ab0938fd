#include "cli/framework/PdfOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <cstring>

#include "cli/framework/Command.h"
#include "cli/pdf/PdfPlugin.h"
#include "engine/base/AtomicWrite.h"
#include "engine/document/ReportRender.h"
#include "engine/reports/Reports.h"
#include "pdf/DocumentPdf.h"

using namespace Qt::StringLiterals;

bool WantsPdf(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--format=pdf") == 0) return true;
    if (std::strcmp(argv[i], "--format") == 0 && i + 1 < argc &&
        std::strcmp(argv[i + 1], "pdf") == 0)
      return true;
  }
  return false;
}

namespace {

// Why the module did not load (empty when it did, or was not tried yet).
QString& PluginFault() {
  static QString fault;
  return fault;
}

}  // namespace

const TPdfPlugin* PdfPlugin() {
  static const TPdfPlugin* const plugin = [] {
    const QDir program(QCoreApplication::applicationDirPath());
    // The build tree keeps it beside the program; an installation under lib/lotrix.
    for (const QString& folder :
         {program.path(), program.filePath(QStringLiteral(LOTRIX_PDF_PLUGIN_FROM_PROGRAM))}) {
      QLibrary library(QDir(folder).filePath(u"lotrix-pdf"_s));
      using TEntry = const TPdfPlugin* (*)();
      if (const auto entry = reinterpret_cast<TEntry>(library.resolve(kPdfPluginSymbol)))
        return entry();
      PluginFault() = library.errorString();
    }
    return static_cast<const TPdfPlugin*>(nullptr);
  }();
  return plugin;
}

int WritePanePdf(const TReportPane& pane, const QString& path) {
  const qsizetype characters = pane.Characters();
  if (!PdfTakes(pane.LineCount(), characters)) {
    Err() << TCli::tr(
                 "lotrix-cli: a report of more than 100,000 lines or 10,000,000 characters is "
                 "not written as PDF (this one has %1 lines, %2 characters); use --format "
                 "html or text")
                 .arg(pane.LineCount())
                 .arg(characters)
          << '\n'
          << Qt::flush;
    return kExitInvalidData;
  }
  const TPdfPlugin* pdf = PdfPlugin();
  if (pdf == nullptr) {
    Err() << TCli::tr("lotrix-cli: the PDF writer (the module lotrix-pdf) could not be loaded: %1")
                 .arg(PluginFault())
          << '\n'
          << Qt::flush;
    return kExitInvalidData;
  }
  return WriteOutputFile(path, pdf->ReportPdf(RenderHtml(pane), u"Lotrix"_s));
}

bool OverwriteRefused(const QString& path, TFileKind writing, const QString& drawsPath) {
  if (path.isEmpty()) return false;
  const QString fault = OverwriteFault(path, writing, ProtectedFilesOf(drawsPath));
  if (fault.isEmpty()) return false;
  Err() << "lotrix-cli: " << fault << '\n' << Qt::flush;
  return true;
}

int WriteOutputFile(const QString& path, const QByteArray& bytes) {
  const TWriteOutcome outcome = WriteFileAtomically(path, bytes);
  if (outcome.Written) return kExitOk;
  Err() << "lotrix-cli: " << path << ": " << outcome.Reason << '\n' << Qt::flush;
  return kExitInvalidData;
}

int WriteChartSvg(const TCharts& charts, const QString& report, const QString& path) {
  if (charts.empty()) {
    const TReportDef* def = FindReport(report);
    if (def != nullptr && def->Charted) {  // e.g. intervals that hold no ball
      Err() << TCli::tr("lotrix-cli report %1: these parameters give nothing to chart").arg(report)
            << '\n'
            << Qt::flush;
      return kExitInvalidData;
    }
    QStringList charted;
    for (const TReportDef& each : ReportDefs())
      if (each.Charted) charted.append(QString::fromUtf16(each.Name));
    Err() << TCli::tr("lotrix-cli report %1: this report has no chart (these have: %2)")
                 .arg(report, charted.join(u", "_s))
          << '\n'
          << Qt::flush;
    return kExitUsage;
  }
  return WriteOutputFile(path, RenderChartSvg(charts).toUtf8());
}
