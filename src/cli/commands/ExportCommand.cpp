// lotrix-cli export --rows FILE --to OUT: a text table (read like the clipboard text) written
// as the window's export writes it.
#include "cli/framework/Command.h"
#include "cli/framework/ExportFile.h"
#include "cli/framework/InputFiles.h"
#include "cli/framework/LotteryLoader.h"
#include "cli/framework/Options.h"
#include "cli/framework/PdfOutput.h"
#include "engine/export/Export.h"

using namespace Qt::StringLiterals;

int ExportToFile(int64_t rowCount, const std::function<iArray2D()>& rows, const QString& path,
                 int mainBalls, const QString& drawsPath) {
  if (OverwriteRefused(path, TFileKind::Text, drawsPath)) return kExitInvalidData;
  if (const std::optional<QString> refusal = ExportRefusal(ExportTargetOfPath(path), rowCount)) {
    Err() << MessagesForTerminal({*refusal}) << Qt::flush;
    return kExitInvalidData;
  }
  const TWriteOutcome outcome = WriteExportFile(path, rows(), mainBalls);
  if (outcome.Written) return kExitOk;
  Err() << MessagesForTerminal({ExportWriteFailedMessage(path, outcome.Reason)}) << Qt::flush;
  return kExitInvalidData;
}

int ExportSheetToFile(const TPaneTable& sheet, int64_t rowCount,
                      const std::function<iArray2D()>& rows, const QString& path, int mainBalls,
                      const QString& drawsPath) {
  if (ExportTargetOfPath(path) == TExportTarget::Clipboard)
    return ExportToFile(rowCount, rows, path, mainBalls, drawsPath);
  if (OverwriteRefused(path, TFileKind::Text, drawsPath)) return kExitInvalidData;
  if (const std::optional<QString> refusal =
          ExportRefusal(ExportTargetOfPath(path), std::ssize(sheet.Rows))) {
    Err() << MessagesForTerminal({*refusal}) << Qt::flush;
    return kExitInvalidData;
  }
  const TWriteOutcome outcome = WriteExportFile(path, sheet, [] { return QString(); });
  if (outcome.Written) return kExitOk;
  Err() << MessagesForTerminal({ExportWriteFailedMessage(path, outcome.Reason)}) << Qt::flush;
  return kExitInvalidData;
}

namespace {

class TExportCommand : public TCommand {
public:
  QString Name() const override { return u"export"_s; }
  QString Summary() const override {
    return TCli::tr("write a table of rows as a workbook (.xlsx), a document (.docx) or text");
  }

  int Run(const QStringList& arguments) override {
    QCommandLineParser parser;
    parser.setApplicationDescription(TCli::tr(
        "Writes the rows of a text table (one row per line that holds numbers, \"-\": standard\n"
        "input) as the window's File -> Export does: OUT ending in .xlsx is a workbook with one\n"
        "number per cell, .docx a document with one table, any other name the clipboard text.\n"
        "At most 2,000 rows for a workbook or document, 1,000,000 for the text."));
    QString rowsPath, to;
    struct TNone {
    } none;
    TOption<TNone> rowsOption =
        Value<TNone>(u"rows"_s, u"FILE"_s, TCli::tr("The table to export."), &rowsPath);
    TOption<TNone> toOption = Value<TNone>(u"to"_s, u"OUT"_s, TCli::tr("The file to write."), &to);
    rowsOption.Usage = u"--rows FILE"_s;  // both are needed
    toOption.Usage = u"--to OUT"_s;
    const TOptions<TNone> options = {rowsOption, toOption};
    if (int code = ParseOptions(parser, arguments, u"lotrix-cli export"_s, options); code >= 0)
      return code;
    if (!parser.isSet(u"rows"_s) || !parser.isSet(u"to"_s) ||
        !parser.positionalArguments().isEmpty()) {
      Err() << TCli::tr("lotrix-cli export: give --rows FILE and --to OUT (see --help)") << '\n'
            << Qt::flush;
      return kExitUsage;
    }
    if (ApplyOptions(options, {parser, nullptr}, none) != kExitOk) return kExitUsage;
    std::optional<iArray2D> rows = ReadRowsFile(rowsPath);
    if (!rows) return kExitInvalidData;
    return ExportToFile(
        static_cast<int64_t>(rows->size()), [&] { return std::move(*rows); }, to);
  }
};

}  // namespace

std::unique_ptr<TCommand> MakeExportCommand() { return std::make_unique<TExportCommand>(); }
