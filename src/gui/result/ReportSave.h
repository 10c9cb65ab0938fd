#pragma once
// The report in the result pane saved as a file (HTML with its colours, plain text, PDF, or
// its charts as SVG) or printed: File → "Save report as…" and "Print…".

#include <QString>

#include "engine/base/AtomicWrite.h"
#include "engine/document/Chart.h"

class TReportPane;

enum class TReportFormat { Html, Text, Pdf, Svg };

// ".pdf" a PDF, ".txt" (or ".text") plain text, ".svg" the charts, anything else HTML.
TReportFormat ReportFormatOfPath(const QString& path);
// Writes the report (or, for ".svg", its charts) in the path's format, atomically: HTML with
// its colours, its text, or a PDF laid out as the window prints it.
TWriteOutcome SaveReport(const TReportPane& report, const TCharts& charts, const QString& path);
// Whether a PDF or a printout takes the report (PdfTakes), and the message when not.
bool TakesPages(const TReportPane& report);
QString TooLongForPagesMessage();
// The messages of the commands.
QString NoReportMessage();
QString ReportNotWrittenMessage(const QString& path, const QString& reason);
