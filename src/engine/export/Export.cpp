#include "engine/export/Export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "engine/base/NumbersInText.h"
#include "engine/lottery/Lottery.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Export)
};

}  // namespace

std::optional<QString> ExportRefusal(TExportTarget target, int64_t rows) {
  if (rows == 0) return TText::tr("No data to export\ror data over 1.000.000 lines.");
  if (target == TExportTarget::Clipboard) {
    if (rows <= kMaxClipboardExportRows) return std::nullopt;
    return TText::tr(
        "In the export table more than 1.000.000 lines. Export to Clipboard is not available.");
  }
  if (rows <= kMaxFileExportRows) return std::nullopt;
  return TText::tr(
             "In the export table more than 2.000 lines. Export to %1 is not available.\rUse "
             "export via Clipboard.")
      .arg(target == TExportTarget::Spreadsheet ? u"Excel"_s : u"Word"_s);
}

QString ClipboardExportedMessage() { return TText::tr("Forecast results copied to Clipboard."); }

TExportTarget ExportTargetOfPath(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"xlsx"_s) return TExportTarget::Spreadsheet;
  if (suffix == u"docx"_s) return TExportTarget::Document;
  return TExportTarget::Clipboard;
}

QString ProposedExportPath(const QString& lotteryName, int nextTira, TExportTarget target) {
  return ProposedExportPath(lotteryName + u" forecast "_s + QString::number(nextTira), target);
}

QString ProposedExportPath(const QString& stem, TExportTarget target) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString name = stem + (target == TExportTarget::Document ? u".docx"_s : u".xlsx"_s);
  return QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(name);
}

QString ExportText(const iArray2D& rows, int mainBalls) {
  if (mainBalls <= 0) return RowsToText(rows);
  QString text;
  for (const iArray& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i == static_cast<size_t>(mainBalls)) text += u"+ "_s;
      text += QString::number(row[i]);
      text += u' ';
    }
    text += u"\r\n"_s;
  }
  return text;
}

TWriteOutcome WriteExportFile(const QString& path, const iArray2D& rows, int mainBalls) {
  switch (ExportTargetOfPath(path)) {
    case TExportTarget::Spreadsheet:
      return WriteXlsx(path, rows);
    case TExportTarget::Document:
      return WriteDocx(path, rows);
    case TExportTarget::Clipboard:
      break;
  }
  return WriteFileAtomically(path, ExportText(rows, mainBalls).toUtf8());
}

QString ExportWriteFailedMessage(const QString& path, const QString& reason) {
  return TText::tr("The export could not be written to the file \"%1\"")
             .arg(QDir::toNativeSeparators(path)) +
         u'\r' + reason;
}

bool ExportRows(TExportTarget target, const iArray2D& rows, const QString& proposedPath,
                THost& host, int mainBalls, const TProtectedFiles& protect) {
  if (const std::optional<QString> refusal =
          ExportRefusal(target, static_cast<int64_t>(rows.size()))) {
    host.ShowMessage(*refusal);
    return false;
  }
  if (target == TExportTarget::Clipboard) {
    host.SetClipboardText(ExportText(rows, mainBalls));
    host.ShowMessage(ClipboardExportedMessage());
    return true;
  }
  const QString filter =
      target == TExportTarget::Spreadsheet ? u"Excel (*.xlsx)"_s : u"Word (*.docx)"_s;
  const QString path = host.AskSaveFileAs(proposedPath, filter);
  if (path.isEmpty()) return false;  // cancelled: nothing written
  if (const QString fault = OverwriteFault(path, TFileKind::Text, protect); !fault.isEmpty()) {
    host.ShowMessage(fault);
    return false;
  }
  const TWriteOutcome outcome =
      target == TExportTarget::Spreadsheet ? WriteXlsx(path, rows) : WriteDocx(path, rows);
  if (!outcome.Written) {
    host.ShowMessage(ExportWriteFailedMessage(path, outcome.Reason));
    return false;
  }
  host.ShowStatus(TText::tr("Saved to \"%1\"").arg(QDir::toNativeSeparators(path)));
  host.OpenDocument(path);  // the new workbook or document open, as the user expects
  return true;
}

bool ExportTable(TExportTarget target, const TCombinationTable& table, const QString& proposedPath,
                 THost& host, const TSecondChoice& second, const TProtectedFiles& protect) {
  if (const std::optional<QString> refusal =
          ExportRefusal(target, PlayedCount(table.RowCount(), second))) {
    host.ShowMessage(*refusal);
    return false;
  }
  return ExportRows(target, PlaySecondPool(table.ToRows(), second), proposedPath, host,
                    second.Chosen() ? table.RowLength() : 0, protect);
}
