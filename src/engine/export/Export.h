#pragma once
// The export of a table the window shows (a report's table, the draws, the forecast's export
// table: the table its last showing displayed) to a spreadsheet (.xlsx), a document (.docx)
// or the clipboard text, with the limits and messages of the export commands. Files are
// written whole or not at all, with the table's title and column heads above its rows; the
// clipboard text holds the numbers alone, as it is read back. Rows of a game of two pools
// hold the main balls, then the second pool's: a column each headed "+" in a file, " + "
// before the second pool in the text.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/Arrays.h"
#include "engine/base/AtomicWrite.h"
#include "engine/base/Host.h"
#include "engine/document/PaneTable.h"
#include "engine/lottery/CombinationTable.h"
#include "engine/lottery/FileKind.h"
#include "engine/lottery/Lottery.h"
#include "engine/lottery/SecondPlay.h"

enum class TExportTarget { Spreadsheet = 1, Document = 2, Clipboard = 3 };

constexpr int64_t kMaxFileExportRows = 2'000;           // spreadsheet and document
constexpr int64_t kMaxClipboardExportRows = 1'000'000;  // the clipboard

// The message that refuses an export of `rows` rows to the target, or nothing when it goes.
std::optional<QString> ExportRefusal(TExportTarget target, int64_t rows);
QString ClipboardExportedMessage();

// The target a file name asks for: ".xlsx" a spreadsheet, ".docx" a document, anything else
// the clipboard text written as a file.
TExportTarget ExportTargetOfPath(const QString& path);
// "<lottery> forecast <T>.xlsx" (or ".docx") in the user's documents folder.
QString ProposedExportPath(const QString& lotteryName, int nextTira, TExportTarget target);
// "<stem>.xlsx" (or ".docx") there.
QString ProposedExportPath(const QString& stem, TExportTarget target);

// One worksheet: the title (bold) and the notes a row each, the heads (bold) in one row, then
// the rows, element c of a row in column c + 1 as a number; without title, notes and heads,
// row r + 1 holds row r.
TWriteOutcome WriteXlsx(const QString& path, const TPaneTable& table);
TWriteOutcome WriteXlsx(const QString& path, const iArray2D& rows);
// The title (bold) and the notes as paragraphs, then one table: the heads in its first row
// (repeated on every page), then a row per row, as many columns as the heads or the longest
// row, each cell the element in plain decimal.
TWriteOutcome WriteDocx(const QString& path, const TPaneTable& table);
TWriteOutcome WriteDocx(const QString& path, const iArray2D& rows);
// The clipboard text of the rows: each number followed by a blank, CR LF after each row; with
// mainBalls > 0, "+ " before the balls past the first mainBalls of a row.
QString ExportText(const iArray2D& rows, int mainBalls = 0);
// The table to a file of the path's target (the clipboard text for any other name).
TWriteOutcome WriteExportFile(const QString& path, const iArray2D& rows, int mainBalls = 0);
// The same with the title and heads in a workbook or document; `text` is what any other name
// holds.
TWriteOutcome WriteExportFile(const QString& path, const TPaneTable& table,
                              const std::function<QString()>& text);
// Why a write failed, naming the file.
QString ExportWriteFailedMessage(const QString& path, const QString& reason);

// The export command of the window: the refusal message; or the clipboard text and its
// message; or the save dialog proposing `proposedPath`, the file written (a failure names the
// file and the reason) and opened with the desktop's application. True when exported. A file
// of `protect` (the history in use and its own files) or of another kind is refused, unwritten.
bool ExportRows(TExportTarget target, const iArray2D& rows, const QString& proposedPath,
                THost& host, int mainBalls = 0, const TProtectedFiles& protect = {});
// The same for a table a report shows: refused by its rows; the clipboard text of its numbers,
// or the file with its title and heads.
bool ExportPaneTable(TExportTarget target, const TPaneTable& table, const QString& proposedPath,
                     THost& host, const TProtectedFiles& protect = {});
// The draws of a history, titled with its name: a row per draw, its number ("Draw") and its
// balls as drawn, then its second-pool balls ("+").
TPaneTable DrawsSheet(const TLottery& lottery);
// The forecast's export table as the pane lists it, under `title`: with second-pool balls
// chosen, a "+" column for the balls each row plays when it plays one set of them (in turn,
// or only one), else a note saying how they are played.
TPaneTable ForecastSheet(const TCombinationTable& table, const QString& title,
                         const TSecondChoice& second = {});
// The forecast's export command: the clipboard text holds the tickets played (refused by
// their count before they are made), a file the sheet above (refused by its rows).
bool ExportTable(TExportTarget target, const TCombinationTable& table, const QString& proposedPath,
                 THost& host, const TSecondChoice& second = {}, const QString& title = {},
                 const TProtectedFiles& protect = {});
