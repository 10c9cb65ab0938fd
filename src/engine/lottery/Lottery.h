#pragma once
// The open lottery: its definition (balls per draw, highest ball) read from the draws file
// name, and its history (the draw table) read from the file's content. Also the loading,
// checking, writing and saving of that history, and the list of available balls.
//
// Nothing here is global: the controller and the CLI own a TLottery each and pass it on.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Arrays.h"
#include "engine/base/NumbersInText.h"
#include "engine/lottery/DrawDates.h"
#include "engine/lottery/HistoryLock.h"

class THost;

inline constexpr auto kProgramTitle = u"Lotrix 2.98.2";

// The highest ball number the program handles. Ball sets are kept in 8-bit values, so a
// file name that asks for a larger MaxBall does not give a valid lottery.
inline constexpr int kMaxBallLimit = 255;

// Bounds of the draws file reader, so that no file can exhaust memory. A real history is a
// few hundred kilobytes; a file beyond either bound is not read (the load fails).
inline constexpr int64_t kMaxDrawsFileBytes = 128LL * 1024 * 1024;
// The largest draw number: T plus or minus any history or offset still fits in 32 bits.
inline constexpr int32_t kMaxDrawNumber = 999'999'999;
inline constexpr int64_t kMaxDrawRows = 2'000'000;

// The second pool of a game drawn from two (Powerball: 1 of 26 beside 5 of 69); a game of one
// pool has none (BallsInDraw 0). Its balls are drawn apart from the main ones and may equal them.
struct TSecondPool {
  int BallsInDraw = 0;  // K2
  int MaxBall = 0;      // N2
  bool Has() const { return BallsInDraw > 0; }
  bool operator==(const TSecondPool&) const = default;
};

class TLottery {
public:
  int BallsInDraw = 0;      // K
  int MaxBall = 0;          // N
  int LottoClass = 0;       // 1 for N in 40..50, 2 for N in 30..39, otherwise 0
  iArray2D Tirazhi;         // rows [draw number, ball 1 .. ball K] in file order
  bool LfLineEnds = false;  // the file's lines end in LF alone (not CR LF): a save keeps that
  int FirstTira = 1;        // draw number of the first row (1 when empty)
  int NewTira = 1;          // draw number of the last row + 1 (1 when empty)
  QString Name;             // the draws file name without folder and last extension
  TFileStamp Stamp;         // the draws file as it was read: a save replaces only that file
  TSecondPool Second;       // from a name such as "5x69+1x26 powerball"; none otherwise
  iArray2D SecondDraws;     // with a second pool: per row of Tirazhi [draw number, its balls]

  // Reads K and N from the first two numbers of the file name, and the second pool from a
  // "+ K2xN2" right after them. Returns IsValid(); when the name gives no valid lottery, K and
  // N are set to 0 so nothing can be loaded with them.
  bool ReadLotteryFromFileName(const QString& path);
  // K > 0, N > 0, K < N and N <= kMaxBallLimit; the same for a second pool.
  bool IsValid() const;
  // "Lotrix 2.98.2 -- Lottery "Name"".
  QString WindowCaption() const;
  // The game in words: "6 of 49", or "5 of 69 + 1 of 26" with a second pool.
  QString GameText() const;
  void UpdateLottoClass();
  // FirstTira and NewTira from the table (both 1 when it is empty).
  void SetDrawRange();
  // The balls of draw n in file order; empty outside the table.
  iArray DrawBalls(int n) const;
  // The same balls without a copy, for loops over long histories; valid while Tirazhi is.
  std::span<const int32_t> DrawBallsView(int64_t n) const;
  // How many of the values occur among the balls of draw n (a value listed twice counts twice).
  int CountHitsInDraw(const iArray& values, int n) const;
};

// Why a file name gives no valid lottery, or None.
enum class TFileNameFault {
  None,
  NumberTooLarge,  // one of the first two numbers is past 2147483647 (no reader keeps it)
  FewerThanTwoNumbers,
  ZeroNumber,
  BallsNotBelowMax,
  MaxBallTooLarge,
  SecondPool,        // "+ K2xN2" with K2 or N2 0, K2 not below N2 or N2 above kMaxBallLimit
  SecondPoolNotRead  // a "+" after the main pool and no "K2xN2" after it ("5x69+x26")
};
TFileNameFault FileNameFault(const QString& path);
// The file-name error message, with a line that says which part of the rule the name breaks.
QString FileNameErrorMessage(const QString& path);

// A number written negative: a minus sign right before its digits at the start of a field
// ("-52", "+ -9"; in "5-12" or "5 - 12" the minus only parts two numbers). The row holds its
// digits; the check refuses the line.
struct TNegativeNumber {
  int64_t Row = 0;
  int32_t Column = 0;  // of the row
  int32_t Value = 0;   // the number as written, below 0
};

// The draw rows of a text, the rows that lost a number above 2147483647 (dropped, as every
// reader of numbers drops it), so that a fault on such a line can say why, and the numbers
// written negative.
struct TDrawRows {
  iArray2D Rows;
  std::vector<int64_t> RowsWithTooLargeNumbers;  // row indexes, ascending
  std::vector<TNegativeNumber> NegativeNumbers;  // in the order of the text; at most 2,000,000
  bool LfLineEnds = false;                       // the first line end is LF alone
};

// Checks a draw table against a lottery: consecutive draw numbers, exactly K balls per row
// (K + K2 with a second pool, the second pool's last), every ball in 1..N (1..N2), no ball
// repeated within its pool, no number written negative. The first fault's message goes to the
// host (with a line about a too-large number when its row lost one). An empty table is invalid
// without a message. Linear in the size of the table.
bool ValidateDraws(const iArray2D& table, int ballsInDraw, int maxBall, THost& host,
                   std::span<const int64_t> rowsWithTooLargeNumbers = {}, TSecondPool second = {},
                   std::span<const TNegativeNumber> negativeNumbers = {});

// The written form of a table: per row the draw number right-aligned in 5 characters,
// 3 spaces, each ball right-aligned in 4 characters; every line ended by CR LF. Rows without
// elements give no line. Sorted: the balls of each row in ascending order (the ordered view).
// With mainBalls > 0 a row's balls past the first mainBalls are a second pool's: "   +"
// stands before them, and each pool is sorted apart.
enum class TBallOrder { AsDrawn, Sorted };
QString ShowDraws(const iArray2D& table, TBallOrder order = TBallOrder::AsDrawn, int mainBalls = 0);
// Appends the written form of rows first..end-1 with the given line end, for callers that
// stream a long history instead of holding its whole text.
void AppendDraws(QString& out, const iArray2D& table, size_t first, size_t end, TBallOrder order,
                 QStringView lineEnd, int mainBalls = 0);
// The same rows with the balls of each sorted ascending (each pool apart), the draw number
// still first.
iArray2D OrderedDraws(const iArray2D& table, int mainBalls = 0);

// The message of a draws file that is not there: enter the draws and save them.
QString FileNotFoundMessage(const QString& path);

// The draw rows of a text: per line its unsigned decimal numbers, lines without numbers
// dropped (the same reading as TextToRows of the text's lines). Linear; never holds more
// than the rows themselves.
TDrawRows ReadDrawRows(QStringView text);

// The most characters a draws editor holds. A text editor costs about 1 KB per line, so
// the two editors of a 2,000,000-draw history would take gigabytes; a longer history is
// shown by its newest draws that fit, read-only (the analyses still read all of it).
inline constexpr int64_t kMaxEditorChars = 20'000'000;

struct TDrawsTexts {
  QString MemoTirazhi;    // the rows read, in written form (also when they are faulty)
  QString MemoTirazhiUp;  // the ordered view; empty when the rows are faulty
  int64_t Rows = 0;       // rows read
  int64_t ShownRows = 0;  // the newest rows the texts hold: all unless beyond kMaxEditorChars
  bool Partial() const { return ShownRows < Rows; }
};
// Said when the editors show only the newest draws of a long history.
QString PartialEditorMessage(int64_t rows, int64_t shownRows);

// What a load leaves besides lottery.Tirazhi: the rows of a faulty file, which the draws
// editor shows for correction. The editor texts are made only by whoever shows them: the
// two texts of a long history take more memory than its table.
struct TDrawsLoad {
  iArray2D FaultyRows;
  // The ordered view gives each draw's date after its balls where `dates` (DrawDates.h) has it.
  TDrawsTexts Texts(const TLottery& lottery, const TDrawDates& dates = {}) const;
};

// Loads and checks the draws file into lottery.Tirazhi (emptied when the check fails).
// Messages: file not found, not a plain-text file, unreadable, beyond the size or row bound,
// the first fault, load failed.
TDrawsLoad LoadDraws(TLottery& lottery, const QString& path, THost& host);

enum class TSaveOutcome {
  Invalid,     // the text failed the check: not-saved message; the file and Tirazhi untouched
  Saved,       // written (to path or to the file chosen in the save dialog); saved message
  NotWritten,  // valid, but neither path nor a dialog choice could be written
};

struct TSaveOptions {
  QString* SavedPath = nullptr;  // receives the file written, only on Saved
  bool Locked = false;  // the caller holds path's THistoryLock for its whole read–check–replace
  int LockWaitMs = kHistoryLockWaitMs;
};

// Checks the editor's text and writes it to path (atomically, its CR LF line ends as LF when
// the file had LF); when that fails, says which file and why, and asks for another file with
// the save dialog. A failed write never replaces a file; a text past the reader's bounds (its
// size, its lines) is refused before anything is written; the file lottery.Stamp was taken of
// is replaced only while it is unchanged, under the history's lock (another writer's draws are
// never lost). The caller re-opens the file written (options.SavedPath), and only on Saved.
TSaveOutcome SaveDraws(const TLottery& lottery, const QString& memoText, const QString& path,
                       THost& host, const TSaveOptions& options = {});
// The same for tables written one after another (a history, then an import's new draws), each
// row as the file holds it (both pools), checked and written without a text of the whole.
TSaveOutcome SaveDrawsTables(const TLottery& lottery, const std::vector<const iArray2D*>& parts,
                             const QString& path, THost& host, const TSaveOptions& options = {});

// The question asked before edits in the draws editor would be replaced by another opening
// (Save, Discard or Cancel).
QString UnsavedDrawsQuestion();

// The text a save writes from the draws editor's plain text: its lines, each ended by CR LF
// as a memo writes them (the empty piece after a last line end gives no line).
QString EditorTextForSave(const QString& plainText);

// The available balls named in a field: numbers in 1..maxBall, repeats dropped, ascending;
// all balls 1..maxBall when none remain. rewrittenField (when given) receives the list in
// the field's form, so the field always shows the list that was used.
iArray AvailableBalls(const QString& fieldText, int maxBall, QString* rewrittenField);
// A space, then every value followed by a space: " 3 7 12 ".
QString ShowNumbersInEdit(const iArray& values);
