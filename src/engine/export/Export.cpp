/*
 * Decides whether an export may go ahead, proposes file names, builds the tables and the clipboard
 * text, and carries out the window's export commands through THost. Every command checks Refused
 * first. It then either sets and announces the clipboard text, or goes through ExportToAskedFile:
 * save dialog, overwrite check, WriteXlsx or WriteDocx, then status and opening the file.
 * WriteExportFile instead picks its writer from the path's suffix with no dialog. ExportTable
 * counts rows differently for the clipboard (tickets played) than for a file (table rows).
 */
#include "engine/export/Export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "engine/base/NumbersInText.h"
#include "engine/lottery/Lottery.h"

using namespace Qt::StringLiterals;

namespace {

// Gives the messages a tr() under the "Export" translation context.
struct TText {
  Q_DECLARE_TR_FUNCTIONS(Export)
};

}  // namespace

std::optional<QString> ExportRefusal(TExportTarget target, int64_t rows) {
  // Zero rows are refused for every target, before the target limits are checked.
  if (rows == 0) return TText::tr("No data to export\ror data over 1.000.000 lines.");
  if (target == TExportTarget::Clipboard) {
    // The clipboard allows up to 1,000,000 rows and files up to 2,000. Example: 1,500 rows go to
    // the clipboard but are refused for Excel or Word.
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
  // The suffix is lowercased, so "Report.XLSX" counts as a spreadsheet.
  if (suffix == u"xlsx"_s) return TExportTarget::Spreadsheet;
  if (suffix == u"docx"_s) return TExportTarget::Document;
  return TExportTarget::Clipboard;
}

QString ProposedExportPath(const QString& lotteryName, int nextTira, TExportTarget target) {
  // Example: nextTira 57 gives the stem "<name> forecast 57".
  return ProposedExportPath(lotteryName + u" forecast "_s + QString::number(nextTira), target);
}

QString ProposedExportPath(const QString& stem, TExportTarget target) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Only Document gets ".docx"; every other target, Clipboard included, gets ".xlsx".
  const QString name = stem + (target == TExportTarget::Document ? u".docx"_s : u".xlsx"_s);
  // When no documents folder is known, the home folder is used.
  return QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(name);
}

QString ExportText(const iArray2D& rows, int mainBalls) {
  if (mainBalls <= 0) return RowsToText(rows);
  QString text;
  for (const iArray& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      // "+ " goes before the element at index mainBalls, and only in rows longer than that.
      // Example: mainBalls 5 and row 1 2 3 4 5 6 give "1 2 3 4 5 + 6 " followed by CR LF.
      if (i == static_cast<size_t>(mainBalls)) text += u"+ "_s;
      text += QString::number(row[i]);
      text += u' ';
    }
    text += u"\r\n"_s;
  }
  return text;
}

TWriteOutcome WriteExportFile(const QString& path, const iArray2D& rows, int mainBalls) {
  // The lambda captures by reference, which works because it is called, if at all, within this
  // call.
  return WriteExportFile(path, TableOfRows(rows), [&] { return ExportText(rows, mainBalls); });
}

TWriteOutcome WriteExportFile(const QString& path, const TPaneTable& table,
                              const std::function<QString()>& text) {
  switch (ExportTargetOfPath(path)) {
    case TExportTarget::Spreadsheet:
      return WriteXlsx(path, table);
    case TExportTarget::Document:
      return WriteDocx(path, table);
    case TExportTarget::Clipboard:
      break;
  }
  // The text is built only here, so the xlsx and docx cases never build it.
  return WriteFileAtomically(path, text().toUtf8());
}

QString ExportWriteFailedMessage(const QString& path, const QString& reason) {
  return TText::tr("The export could not be written to the file \"%1\"")
             .arg(QDir::toNativeSeparators(path)) +
         u'\r' + reason;
}

namespace {

// The file part of an export command: the save dialog proposing `proposedPath`, the file
// written (a failure names the file and the reason) and opened with the desktop's application;
// a file of `protect` or of another kind is refused, unwritten.
bool ExportToAskedFile(TExportTarget target, const TPaneTable& table, const QString& proposedPath,
                       THost& host, const TProtectedFiles& protect) {
  const QString filter =
      target == TExportTarget::Spreadsheet ? u"Excel (*.xlsx)"_s : u"Word (*.docx)"_s;
  const QString path = host.AskSaveFileAs(proposedPath, filter);
  if (path.isEmpty()) return false;  // cancelled: nothing written
  // A non-empty fault means the path is refused; the message is shown and nothing is written.
  if (const QString fault = OverwriteFault(path, TFileKind::Text, protect); !fault.isEmpty()) {
    host.ShowMessage(fault);
    return false;
  }
  const TWriteOutcome outcome =
      target == TExportTarget::Spreadsheet ? WriteXlsx(path, table) : WriteDocx(path, table);
  if (!outcome.Written) {
    host.ShowMessage(ExportWriteFailedMessage(path, outcome.Reason));
    return false;
  }
  host.ShowStatus(TText::tr("Saved to \"%1\"").arg(QDir::toNativeSeparators(path)));
  host.OpenDocument(path);  // the new workbook or document open, as the user expects
  return true;
}

bool Refused(TExportTarget target, int64_t rows, THost& host) {
  const std::optional<QString> refusal = ExportRefusal(target, rows);
  if (refusal) host.ShowMessage(*refusal);
  return refusal.has_value();
}

void ToClipboard(const QString& text, THost& host) {
  host.SetClipboardText(text);
  host.ShowMessage(ClipboardExportedMessage());
}

}  // namespace

bool ExportRows(TExportTarget target, const iArray2D& rows, const QString& proposedPath,
                THost& host, int mainBalls, const TProtectedFiles& protect) {
  // The refusal is checked on the row count before any text or table is built.
  if (Refused(target, static_cast<int64_t>(rows.size()), host)) return false;
  if (target != TExportTarget::Clipboard)
    return ExportToAskedFile(target, TableOfRows(rows), proposedPath, host, protect);
  ToClipboard(ExportText(rows, mainBalls), host);
  return true;
}

bool ExportPaneTable(TExportTarget target, const TPaneTable& table, const QString& proposedPath,
                     THost& host, const TProtectedFiles& protect) {
  if (Refused(target, std::ssize(table.Rows), host)) return false;
  if (target != TExportTarget::Clipboard)
    return ExportToAskedFile(target, table, proposedPath, host, protect);
  QString text;
  for (const std::vector<int64_t>& row : table.Rows) {
    // The clipboard text holds the numbers alone, each followed by a blank: no title, heads or
    // "+".
    for (const int64_t value : row) text += QString::number(value) + u' ';
    text += u"\r\n"_s;
  }
  ToClipboard(text, host);
  return true;
}

TPaneTable DrawsSheet(const TLottery& lottery) {
  TPaneTable sheet;
  sheet.Title = lottery.Name;
  sheet.Heads =
      QStringList{TText::tr("Draw")} + BallHeads(lottery.BallsInDraw, lottery.Second.BallsInDraw);
  sheet.Rows.reserve(lottery.Tirazhi.size());
  for (size_t i = 0; i < lottery.Tirazhi.size(); ++i) {
    // Each row starts with the draw's stored values, then every element of its second draw except
    // the first. A missing or empty second draw leaves only the main values.
    std::vector<int64_t>& row =
        sheet.Rows.emplace_back(lottery.Tirazhi[i].begin(), lottery.Tirazhi[i].end());
    if (i < lottery.SecondDraws.size() && !lottery.SecondDraws[i].empty())
      row.insert(row.end(), lottery.SecondDraws[i].begin() + 1, lottery.SecondDraws[i].end());
  }
  return sheet;
}

TPaneTable ForecastSheet(const TCombinationTable& table, const QString& title,
                         const TSecondChoice& second) {
  // Each row with the one set it plays: in turn, or the only one chosen.
  const bool perRow =
      second.Chosen() && (second.Play == TSecondPlay::Cycle || second.Sets.size() == 1);
  TPaneTable sheet;
  sheet.Title = title;
  // When the sets are not tied to rows, a note gives the played count instead of a "+" column.
  if (second.Chosen() && !perRow) sheet.Notes.append(PlayedCountText(table.RowCount(), second));
  const int k2 = perRow ? static_cast<int>(second.Sets.front().size()) : 0;
  sheet.Heads = BallHeads(table.RowLength(), k2);
  sheet.Rows.reserve(static_cast<size_t>(table.RowCount()));
  for (int64_t r = 0; r < table.RowCount(); ++r) {
    const std::span<const uint8_t> balls = table.Row(r);
    std::vector<int64_t>& row = sheet.Rows.emplace_back(balls.begin(), balls.end());
    if (perRow) {
      const iArray& set = second.Sets[static_cast<size_t>(r) % second.Sets.size()];
      row.insert(row.end(), set.begin(), set.end());
    }
  }
  return sheet;
}

bool ExportTable(TExportTarget target, const TCombinationTable& table, const QString& proposedPath,
                 THost& host, const TSecondChoice& second, const QString& title,
                 const TProtectedFiles& protect) {
  // A file holds one row per table row, so it is refused by RowCount. The clipboard is refused by
  // PlayedCount before PlaySecondPool builds the tickets.
  if (target != TExportTarget::Clipboard) {
    if (Refused(target, table.RowCount(), host)) return false;
    return ExportToAskedFile(target, ForecastSheet(table, title, second), proposedPath, host,
                             protect);
  }
  if (Refused(target, PlayedCount(table.RowCount(), second), host)) return false;
  // With second-pool balls chosen, mainBalls is the row length, so "+ " separates the second pool
  // in the text.
  return ExportRows(target, PlaySecondPool(table.ToRows(), second), proposedPath, host,
                    second.Chosen() ? table.RowLength() : 0, protect);
}
