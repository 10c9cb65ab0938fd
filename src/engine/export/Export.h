#pragma once
// The export of a table of combinations (the forecast's export table: the table its last
// showing displayed) to a spreadsheet (.xlsx), a document (.docx) or the clipboard text, with
// the limits and messages of the export commands. Files are written whole or not at all. Rows
// of a game of two pools hold the main balls, then the second pool's: a column each in a
// table, " + " before the second pool in the text.

#include <QString>
#include <cstdint>
#include <optional>

#include "engine/base/Arrays.h"
#include "engine/base/AtomicWrite.h"
#include "engine/base/Host.h"
#include "engine/lottery/CombinationTable.h"
#include "engine/lottery/FileKind.h"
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

// One worksheet, row r + 1 and column c + 1 holding element c of row r as a number.
TWriteOutcome WriteXlsx(const QString& path, const iArray2D& rows);
// One table of R rows and as many columns as row 0 has elements (more where a later row is
// longer), each cell the element in plain decimal.
TWriteOutcome WriteDocx(const QString& path, const iArray2D& rows);
// The clipboard text of the rows: each number followed by a blank, CR LF after each row; with
// mainBalls > 0, "+ " before the balls past the first mainBalls of a row.
QString ExportText(const iArray2D& rows, int mainBalls = 0);
// The table to a file of the path's target (the clipboard text for any other name).
TWriteOutcome WriteExportFile(const QString& path, const iArray2D& rows, int mainBalls = 0);
// Why a write failed, naming the file.
QString ExportWriteFailedMessage(const QString& path, const QString& reason);

// The export command of the window: the refusal message; or the clipboard text and its
// message; or the save dialog proposing `proposedPath`, the file written (a failure names the
// file and the reason) and opened with the desktop's application. True when exported. A file
// of `protect` (the history in use and its own files) or of another kind is refused, unwritten.
bool ExportRows(TExportTarget target, const iArray2D& rows, const QString& proposedPath,
                THost& host, int mainBalls = 0, const TProtectedFiles& protect = {});
// The same for the forecast's export table with the second-pool balls chosen, refused (by the
// count of tickets played) before it is copied.
bool ExportTable(TExportTarget target, const TCombinationTable& table, const QString& proposedPath,
                 THost& host, const TSecondChoice& second = {},
                 const TProtectedFiles& protect = {});
