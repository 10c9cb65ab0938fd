#pragma once
// lotrix-cli report ... --format pdf --output FILE (and svg, the chart): the pane laid out as the
// window prints it (its HTML form in a text document, A4 pages) and written atomically. The PDF
// needs the GUI module's fonts: its writer is the module lotrix-pdf, which main loads, and whose
// GUI application it starts, for this format only.

#include <QString>
#include <optional>

#include "engine/document/Chart.h"
#include "engine/document/ReportPane.h"
#include "engine/lottery/FileKind.h"

struct TPdfPlugin;

// Whether the arguments ask for the PDF format ("--format pdf" or "--format=pdf").
bool WantsPdf(int argc, char** argv);
// The PDF module, beside the program or where it is installed, loaded on the first call (the
// running application tells where the program is); null when it cannot be loaded.
const TPdfPlugin* PdfPlugin();
// Exit code: 0 written; 1 refused (more than 100,000 lines or 10,000,000 characters) or failed,
// said on stderr.
int WritePanePdf(const TReportPane& pane, const QString& path);
// Whether a writer of `writing` must leave path alone (OverwriteFault: the draws file in use at
// drawsPath, its prize table or record, a file of another kind), said on stderr; exit 1 follows.
// An empty path (standard output) is never refused.
bool OverwriteRefused(const QString& path, TFileKind writing, const QString& drawsPath);
// --output FILE of any format: bytes written atomically; exit 1 with the reason on stderr.
int WriteOutputFile(const QString& path, const QByteArray& bytes);

// --format svg --output FILE: the report's chart as SVG; exit 2 when the report has none.
int WriteChartSvg(const TCharts& charts, const QString& report, const QString& path);
