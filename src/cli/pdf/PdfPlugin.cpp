#include "cli/pdf/PdfPlugin.h"

#include <QGuiApplication>
#include <QTextDocument>

#include "pdf/DocumentPdf.h"

namespace {

QCoreApplication* MakeApplication(int& argc, char** argv) {
  // A PDF needs the GUI module's fonts, not a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return new QGuiApplication(argc, argv);
}

QByteArray HtmlReportPdf(const QString& html, const QString& title) {
  QTextDocument document;
  document.setHtml(html);
  return ReportPdf(document, title);
}

constexpr TPdfPlugin kPlugin{&MakeApplication, &HtmlReportPdf};

}  // namespace

extern "C" Q_DECL_EXPORT const TPdfPlugin* LotrixPdfPlugin() { return &kPlugin; }
