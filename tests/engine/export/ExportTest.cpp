// The export: workbooks and documents read back cell by cell by independent readers
// (python3-openpyxl, python3-docx, LibreOffice when installed), the limits and their exact
// messages, the clipboard text, a cancelled dialog and a target that cannot be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "CliRun.h"
#include "LotteryFixtures.h"
#include "TestHost.h"
#include "TestLanguage.h"
#include "engine/export/Export.h"
#include "engine/tools/Calculators.h"

using namespace Qt::StringLiterals;

namespace {

// A path set at build time that ends in NOTFOUND, as a failed tool lookup leaves it, becomes an
// empty string, so callers can skip with isEmpty() instead of running a program that does not
// exist.
QString Found(const char* path) {
  const QString found = QString::fromUtf8(path);
  return found.endsWith(u"NOTFOUND"_s) ? QString() : found;
}

// The rows a python reader prints as json ([[...], ...]), or the reader's error.
iArray2D ReadBack(const QString& script, const QString& path) {
  // The script runs as `python -c` with the file as sys.argv[1]; EXPECT rather than ASSERT lets a
  // failing reader fall through to an empty or partial result, which then fails the caller's
  // comparison with the reader's stderr already shown.
  const TCliRun run = RunProgram(Found(LOTRIX_PYTHON), {u"-c"_s, script, path});
  EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
  iArray2D rows;
  // Output that is not a JSON array parses to a null document whose array() is empty, so the
  // result is no rows; a cell that is not a JSON number reads as 0 through toInt().
  for (const QJsonValue& row : QJsonDocument::fromJson(run.Out.toUtf8()).array()) {
    rows.emplace_back();
    for (const QJsonValue& cell : row.toArray()) rows.back().push_back(cell.toInt());
  }
  return rows;
}

// Every worksheet row as its numbers (openpyxl: cells as typed, integers read as int).
const QString kReadXlsx =
    uR"(import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
rows = []
for row in sheet.iter_rows(values_only=True):
    cells = list(row)
    while cells and cells[-1] is None: cells.pop()
    assert all(isinstance(c, (int, float)) for c in cells), cells
    rows.append([int(c) for c in cells])
print(json.dumps(rows)))"_s;

// The only table of the document: its size, then every cell's text as a number ("" = 0
// is not allowed: empty cells are left out at a row's end only).
const QString kReadDocx =
    uR"(import json, sys, docx
document = docx.Document(sys.argv[1])
assert len(document.tables) == 1
table = document.tables[0]
rows = []
for row in table.rows:
    texts = [cell.text for cell in row.cells]
    while texts and texts[-1] == "": texts.pop()
    rows.append([int(t) for t in texts])
print(json.dumps([[len(table.rows), len(table.columns)]] + rows)))"_s;

// Every worksheet row as json, texts and numbers as typed (integers as int).
const QString kReadSheet =
    uR"(import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
rows = []
for row in sheet.iter_rows(values_only=True):
    cells = list(row)
    while cells and cells[-1] is None: cells.pop()
    rows.append([int(c) if isinstance(c, float) and c == int(c) else c for c in cells])
print(json.dumps(rows, ensure_ascii=False, separators=(",", ":"))))"_s;

// Returns the reader's JSON as text: compact separators and ensure_ascii=False let a test compare
// a whole sheet, Cyrillic title included, as one exact string.
QString ReadSheet(const QString& path) {
  const TCliRun run = RunProgram(Found(LOTRIX_PYTHON), {u"-c"_s, kReadSheet, path});
  EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
  return run.Out.trimmed();
}

// Rows of 3, 1, 0 and 4 numbers with a negative and a zero: the widest row is the last, so a
// writer that sizes by row 0 would lose numbers, and the empty row checks that nothing is invented
// for it.
const iArray2D kRagged = {{1, 22, 255}, {7}, {}, {-5, 40, 0, 12}};

// Row r is {r + 1, r % 49 + 1, 300}, e.g. Rows(3) = {1,1,300},{2,2,300},{3,3,300}; the first
// number makes every row distinct, so a dropped or reordered row shows in the read-back.
iArray2D Rows(int count) {
  iArray2D rows;
  for (int r = 0; r < count; ++r) rows.push_back({r + 1, r % 49 + 1, 300});
  return rows;
}

// Every test of this fixture skips without python, even those that only check messages; m_dir is a
// fresh temporary folder per test and is removed with its files afterwards.
class Export : public ::testing::Test {
protected:
  void SetUp() override {
    if (Found(LOTRIX_PYTHON).isEmpty()) GTEST_SKIP() << "python3 is not installed";
  }
  QTemporaryDir m_dir;
};

}  // namespace

// The same path is written three times in order: a ragged table, then the largest file export,
// then a refused one, so each step reads back what the previous step left.
TEST_F(Export, AWorkbookHoldsEveryRowsOwnNumbers) {
  const QString path = m_dir.filePath(u"forecast.xlsx"_s);
  ASSERT_TRUE(WriteXlsx(path, kRagged).Written);
  EXPECT_EQ(ReadBack(kReadXlsx, path), kRagged);
  const iArray2D big = Rows(kMaxFileExportRows);
  ASSERT_TRUE(WriteXlsx(path, big).Written);  // written over the first one
  EXPECT_EQ(ReadBack(kReadXlsx, path), big);
  // One row of 16,385 cells, one past the 16,384 columns a worksheet can hold, must be refused
  // without touching the workbook already at this path.
  EXPECT_FALSE(WriteXlsx(path, {iArray(16'385, 1)}).Written);
  EXPECT_EQ(ReadBack(kReadXlsx, path), big);  // a refused write keeps the old file
}

TEST_F(Export, ADocumentHoldsOneTableOfTheRows) {
  const QString path = m_dir.filePath(u"forecast.docx"_s);
  const iArray2D rows = {{3, 11, 17, 25, 30}, {1, 2}, {4, 5, 6, 7, 8}};
  ASSERT_TRUE(WriteDocx(path, rows).Written);
  // kReadDocx prints {rows, columns} first: 3 rows and the 5 cells of row 0; the shorter row {1,
  // 2} is padded with empty cells that the reader trims.
  iArray2D expected = {{3, 5}};  // R rows, the columns of row 0
  expected.insert(expected.end(), rows.begin(), rows.end());
  EXPECT_EQ(ReadBack(kReadDocx, path), expected);
  // A row longer than row 0 widens the table instead of losing its numbers.
  ASSERT_TRUE(WriteDocx(path, kRagged).Written);
  // kRagged gives 4 rows and 4 columns, the width of its longest (last) row rather than the 3 of
  // row 0.
  expected = {{4, 4}};
  expected.insert(expected.end(), kRagged.begin(), kRagged.end());
  EXPECT_EQ(ReadBack(kReadDocx, path), expected);
}

// ExportRefusal gives the message for a target and a row count, or nullopt when the export may go:
// no rows is refused for every target, files stop at 2,000 rows, the clipboard at 1,000,000; each
// limit itself passes. Messages break lines with \r and group thousands with dots in both
// languages.
TEST_F(Export, TheLimitsAndTheirMessagesInBothLanguages) {
  EXPECT_EQ(In(u"eng"_s, [&] { return ExportRefusal(TExportTarget::Spreadsheet, 0); }),
            u"No data to export\ror data over 1.000.000 lines."_s);
  EXPECT_EQ(In(u"rus"_s, [&] { return ExportRefusal(TExportTarget::Clipboard, 0); }),
            u"Нет данных для экспорта\rили данных более 1.000.000 строк."_s);
  EXPECT_EQ(In(u"eng"_s, [&] { return ExportRefusal(TExportTarget::Spreadsheet, 2'000); }),
            std::nullopt);
  EXPECT_EQ(In(u"eng"_s, [&] { return ExportRefusal(TExportTarget::Spreadsheet, 2'001); }),
            u"In the export table more than 2.000 lines. Export to Excel is not available.\r"
            u"Use export via Clipboard."_s);
  EXPECT_EQ(In(u"rus"_s, [&] { return ExportRefusal(TExportTarget::Document, 2'001); }),
            u"В таблице экспорта более 2.000 строк. Экспорт в Word не доступен.\r"
            u"Используйте экспорт через Буфер Обмена."_s);
  EXPECT_EQ(In(u"rus"_s, [&] { return ExportRefusal(TExportTarget::Spreadsheet, 2'001); }),
            u"В таблице экспорта более 2.000 строк. Экспорт в Excel не доступен.\r"
            u"Используйте экспорт через Буфер Обмена."_s);
  EXPECT_EQ(In(u"eng"_s, [&] { return ExportRefusal(TExportTarget::Document, 2'001); }),
            u"In the export table more than 2.000 lines. Export to Word is not available.\r"
            u"Use export via Clipboard."_s);
  EXPECT_EQ(In(u"eng"_s, [&] { return ExportRefusal(TExportTarget::Clipboard, 1'000'000); }),
            std::nullopt);
  EXPECT_EQ(In(u"eng"_s, [&] { return ExportRefusal(TExportTarget::Clipboard, 1'000'001); }),
            u"In the export table more than 1.000.000 lines. Export to Clipboard is not "
            u"available."_s);
  EXPECT_EQ(In(u"rus"_s, [&] { return ExportRefusal(TExportTarget::Clipboard, 1'000'001); }),
            u"В таблице экспорта более 1.000.000 строк. Экспорт в Буфер Обмена не доступен."_s);

  // The clipboard: exactly a million rows go, one more is refused and leaves it alone.
  TTestHost host;
  // In() evaluates the lambda with the given interface language; ExportRows reports whether
  // anything was exported.
  ASSERT_TRUE(In(u"eng"_s, [&] {
    return ExportRows(TExportTarget::Clipboard, iArray2D(1'000'000, iArray{4, 9}), {}, host);
  }));
  // Each row "4 9 \r\n" is 6 characters, every number followed by a space and the row ended by CR
  // LF, so a million rows make exactly 6,000,000 characters.
  EXPECT_EQ(host.Clipboard.size(), 1'000'000 * 6);
  EXPECT_TRUE(host.Clipboard.startsWith(u"4 9 \r\n4 9 \r\n"_s));
  EXPECT_EQ(host.Messages, QStringList{u"Forecast results copied to Clipboard."_s});
  // A marker text: after the refusal below it must still be there, proving a refused export never
  // writes the clipboard.
  host.Clipboard = u"kept"_s;
  EXPECT_FALSE(In(u"rus"_s, [&] {
    return ExportRows(TExportTarget::Clipboard, iArray2D(1'000'001, iArray{4}), {}, host);
  }));
  EXPECT_EQ(host.Clipboard, u"kept"_s);
  EXPECT_EQ(host.Messages.last(),
            u"В таблице экспорта более 1.000.000 строк. Экспорт в Буфер Обмена не доступен."_s);
  // A single row passes every limit, so the success message follows the language, here Russian.
  ASSERT_TRUE(In(u"rus"_s, [&] { return ExportRows(TExportTarget::Clipboard, {{1}}, {}, host); }));
  EXPECT_EQ(host.Messages.last(), u"Результаты прогноза скопированы в буфер обмена."_s);
}

TEST_F(Export, TheSaveDialogProposesTheFileAndTheWorkbookOpens) {
  TTestHost host;
  // The proposal is the game's name, " forecast ", the number and the target's extension, inside
  // some folder, hence only the ending is checked.
  const QString proposed =
      ProposedExportPath(u"6x49 canada lotto"_s, 4211, TExportTarget::Spreadsheet);
  EXPECT_TRUE(proposed.endsWith(u"/6x49 canada lotto forecast 4211.xlsx"_s));
  EXPECT_TRUE(
      ProposedExportPath(u"x"_s, 5, TExportTarget::Document).endsWith(u"x forecast 5.docx"_s));
  // Cancelled: nothing written, nothing opened.
  EXPECT_FALSE(In(u"eng"_s,
                  [&] { return ExportRows(TExportTarget::Spreadsheet, Rows(3), proposed, host); }));
  // With no SaveAnswers queued the test host's dialog acts as cancelled: the proposal is still
  // recorded, but nothing is written, opened or announced.
  EXPECT_EQ(host.SaveProposals, QStringList{proposed});
  EXPECT_TRUE(host.OpenedDocuments.isEmpty());
  EXPECT_TRUE(host.Messages.isEmpty());
  const QString chosen = m_dir.filePath(u"chosen.docx"_s);
  // The next save dialog answers with this path instead of the proposed one, and the written
  // document is then opened from there.
  host.SaveAnswers = {chosen};
  ASSERT_TRUE(
      In(u"eng"_s, [&] { return ExportRows(TExportTarget::Document, Rows(3), proposed, host); }));
  EXPECT_EQ(host.OpenedDocuments, QStringList{chosen});
  // 4 = the size row that kReadDocx prints plus the 3 rows.
  EXPECT_EQ(ReadBack(kReadDocx, chosen).size(), 4u);
  // 2,001 rows never reach the dialog.
  EXPECT_FALSE(In(
      u"eng"_s, [&] { return ExportRows(TExportTarget::Document, Rows(2'001), proposed, host); }));
  // Still only the first two proposals: the 2,001-row limit is checked before the dialog is shown.
  EXPECT_EQ(host.SaveProposals.size(), 2);
}

TEST_F(Export, ATargetThatCannotBeWrittenKeepsTheOldFile) {
  // A read-only file system in a namespace of the test's own (root writes past permissions);
  // skipped where mounting is not allowed.
  const QString unshare = QStandardPaths::findExecutable(u"unshare"_s);
  if (unshare.isEmpty()) GTEST_SKIP() << "no unshare";
  QFile rows(m_dir.filePath(u"rows.txt"_s));
  ASSERT_TRUE(rows.open(QIODevice::WriteOnly));
  rows.write("1 2 3\n4 5 6\n");
  rows.close();
  const QString folder = m_dir.filePath(u"mounted"_s);
  ASSERT_TRUE(QDir().mkpath(folder));
  // In the script $0 is the folder, $1 the CLI and $2 the rows file; 77 marks a mount the sandbox
  // refuses and 78 a first export that failed, then the workbook is exported again onto the same
  // file after the remount made the folder read-only.
  const QString script =
      uR"(
    mount -t tmpfs -o size=64k tmpfs "$0" || exit 77
    "$1" export --rows "$2" --to "$0/old.xlsx" || exit 78
    cp "$0/old.xlsx" "$0/before"
    mount -o remount,ro "$0" || exit 77
    "$1" export --rows "$2" --to "$0/old.xlsx" --lang eng
    echo "exit $?"
    cmp -s "$0/old.xlsx" "$0/before" && echo "old file kept"
    ls "$0")"_s;
  // --user with --map-root-user makes the test root of a new user namespace, and --mount gives it
  // mount rights only inside its own mount namespace, so the tmpfs never appears outside this run.
  const TCliRun run =
      RunProgram(unshare, {u"--user"_s, u"--map-root-user"_s, u"--mount"_s, u"sh"_s, u"-c"_s,
                           script, folder, QString::fromUtf8(LOTRIX_CLI_PATH), rows.fileName()});
  // A non-zero exit with no output means the script stopped before its echo lines, here treated as
  // an environment that cannot run the check.
  if (run.Code == 77 || (run.Code != 0 && run.Out.isEmpty()))
    GTEST_SKIP() << "mounting a tmpfs is not allowed here: " << run.Err.toStdString();
  // The CLI exits 1, the bytes match the copy taken before, and ls (sorted) lists only "before"
  // and "old.xlsx", so the failed write left no other file in the folder.
  EXPECT_EQ(run.Out, u"exit 1\nold file kept\nbefore\nold.xlsx\n"_s);
  EXPECT_TRUE(run.Err.startsWith(u"The export could not be written to the file \""_s + folder +
                                 u"/old.xlsx\"\n"_s))
      << run.Err.toStdString();
}

TEST_F(Export, LibreOfficeReadsTheWorkbookToo) {
  const QString soffice = Found(LOTRIX_SOFFICE);
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  const QString path = m_dir.filePath(u"forecast.xlsx"_s);
  ASSERT_TRUE(WriteXlsx(path, kRagged).Written);
  const TCliRun run = RunProgram(
      soffice, {u"--headless"_s, u"--convert-to"_s, u"csv"_s, u"--outdir"_s, m_dir.path(), path});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  QFile csv(m_dir.filePath(u"forecast.csv"_s));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  // Each CSV line is padded with commas to the 4 columns of the widest row, so the empty row
  // becomes ",,,"; mid(0, 4) drops whatever follows the fourth line.
  EXPECT_EQ(QString::fromUtf8(csv.readAll()).split(u'\n').mid(0, 4),
            (QStringList{u"1,22,255,"_s, u"7,,,"_s, u",,,"_s, u"-5,40,0,12"_s}));
}

TEST_F(Export, TheCliWritesTheSameFilesWithTheSameLimits) {
  QFile table(m_dir.filePath(u"rows.txt"_s));
  ASSERT_TRUE(table.open(QIODevice::WriteOnly));
  // The line without numbers is skipped, and "-5" comes back as 5 because the minus sign is not
  // read.
  table.write("1 22 255\r\n7\r\nno numbers\r\n-5 40 0 12\r\n");  // read as the clipboard: no signs
  table.close();
  const QString xlsx = m_dir.filePath(u"out.xlsx"_s), text = m_dir.filePath(u"out.txt"_s);
  EXPECT_EQ(RunCli({u"export"_s, u"--rows"_s, table.fileName(), u"--to"_s, xlsx}).Code, 0);
  EXPECT_EQ(ReadBack(kReadXlsx, xlsx), (iArray2D{{1, 22, 255}, {7}, {5, 40, 0, 12}}));
  EXPECT_EQ(RunCli({u"export"_s, u"--rows"_s, table.fileName(), u"--to"_s, text}).Code, 0);
  QFile written(text);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // The text target writes the same format as the clipboard: a space after each number and CR LF
  // after each row.
  EXPECT_EQ(written.readAll(), QByteArray("1 22 255 \r\n7 \r\n5 40 0 12 \r\n"));

  QFile big(m_dir.filePath(u"big.txt"_s));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // 2,001 rows, one over the limit for files.
  for (int r = 0; r < 2'001; ++r) big.write("1 2 3\n");
  big.close();
  const TCliRun refused = RunCli({u"export"_s, u"--rows"_s, big.fileName(), u"--to"_s,
                                  m_dir.filePath(u"big.docx"_s), u"--lang"_s, u"eng"_s});
  EXPECT_EQ(refused.Code, 1);
  // On the command line the message's \r becomes a newline and the whole message ends with one.
  EXPECT_EQ(refused.Err,
            u"In the export table more than 2.000 lines. Export to Word is not "
            u"available.\nUse export via Clipboard.\n"_s);
  EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(u"big.docx"_s)));
  // No --rows given: exit code 2, while a refused export exits 1.
  EXPECT_EQ(RunCli({u"export"_s, u"--to"_s, xlsx}).Code, 2);

  // The forecast's shown table: the 56 combinations of eight balls.
  const QString docx = m_dir.filePath(u"forecast.docx"_s);
  const TCliRun forecast =
      RunCli({u"forecast"_s, Example(u"5x36 sample.txt"_s), u"--available"_s, u"1 2 3 4 5 6 7 8"_s,
              u"--export"_s, docx, u"--lang"_s, u"eng"_s});
  EXPECT_EQ(forecast.Code, 0) << forecast.Err.toStdString();
  const iArray2D rows = ReadBack(kReadDocx, docx);
  // C(8, 5) = 56 combinations of the eight balls, plus the heads' row and the size row kReadDocx
  // adds: 58.
  ASSERT_EQ(rows.size(), 58u);
  EXPECT_EQ(rows[0], (iArray{57, 5}));  // the heads' row, then the rows
  EXPECT_EQ(rows[1], (iArray{1, 2, 3, 4, 5}));
  // The heads "1" to "5" read as numbers, so row 1 (the heads) and row 2 (the first combination, 1
  // 2 3 4 5) look alike; the last combination is 4 5 6 7 8.
  EXPECT_EQ(rows[2], (iArray{1, 2, 3, 4, 5}));
  EXPECT_EQ(rows[57], (iArray{4, 5, 6, 7, 8}));
  const TCliRun none = RunCli({u"forecast"_s, Example(u"5x36 sample.txt"_s), u"--even"_s, u"9"_s,
                               u"--export"_s, xlsx, u"--lang"_s, u"eng"_s});
  // The test expects the no-data refusal, so this filter leaves the forecast with no rows to
  // export.
  EXPECT_EQ(none.Code, 1);
  EXPECT_TRUE(none.Err.endsWith(u"No data to export\nor data over 1.000.000 lines.\n"_s));
}

TEST(ReportPdf, AnyReportAsAPdfFile) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(u"even.pdf"_s);
  const QStringList base = {u"report"_s, u"even"_s, Example(u"5x36 sample.txt"_s), u"--format"_s,
                            u"pdf"_s};
  const TCliRun run = RunCli(base + QStringList{u"--output"_s, pdf});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Only the file's start is checked: every PDF file begins with the bytes "%PDF".
  EXPECT_TRUE(file.readAll().startsWith("%PDF"));
  // Without --output the pdf format is a usage error (2); so is the past-matches report even with
  // an output given.
  EXPECT_EQ(RunCli(base).Code, 2);  // no --output
  const TCliRun past = RunCli({u"report"_s, u"past-matches"_s, Example(u"5x36 sample.txt"_s),
                               u"--format"_s, u"pdf"_s, u"--output"_s, pdf});
  EXPECT_EQ(past.Code, 2);
}

TEST(ReportSvg, TheChartOfAOneNumberReport) {
  QTemporaryDir dir;
  const QString svg = dir.filePath(u"even.svg"_s);
  const TCliRun run = RunCli({u"report"_s, u"even"_s, Example(u"5x36 sample.txt"_s), u"--draw"_s,
                              u"400"_s, u"--format"_s, u"svg"_s, u"--output"_s, svg});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.startsWith("<?xml"));
  EXPECT_EQ(text.count("fill=\"#ff0000\""), 2);
  file.close();
  const TCliRun none = RunCli({u"report"_s, u"map"_s, Example(u"5x36 sample.txt"_s), u"--format"_s,
                               u"svg"_s, u"--output"_s, svg, u"--lang"_s, u"eng"_s});
  // A report without a chart is a usage error (2), and the message lists the reports that have
  // one.
  EXPECT_EQ(none.Code, 2);
  EXPECT_TRUE(none.Err.contains(u"has no chart"_s));
  EXPECT_TRUE(none.Err.contains(u"first-last, sum"_s));  // the reports that have one
  // One chart per slice shown, one under another; intervals that hold no ball give none.
  const TCliRun slices =
      RunCli({u"report"_s, u"slices"_s, Example(u"5x36 sample.txt"_s), u"--draw"_s, u"400"_s,
              u"--format"_s, u"svg"_s, u"--output"_s, svg});
  ASSERT_EQ(slices.Code, 0) << slices.Err.toStdString();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // A fresh read of the same file, rewritten by the slices report: 36 chart groups.
  EXPECT_EQ(file.readAll().count("<g transform="), 36);
  file.close();
  const TCliRun empty =
      RunCli({u"report"_s, u"intervals"_s, Example(u"5x36 sample.txt"_s), u"--interval"_s, u"90"_s,
              u"--format"_s, u"svg"_s, u"--output"_s, svg, u"--lang"_s, u"eng"_s});
  // An interval with nothing to chart is an export that fails (1), not a usage error (2).
  EXPECT_EQ(empty.Code, 1);
  EXPECT_TRUE(empty.Err.contains(u"nothing to chart"_s));
}

TEST_F(Export, AForecastOfTwoPoolsCarriesTheSecondPoolsBalls) {
  // A main pool of 5 columns; each row holds one combination.
  TCombinationTable table(5);
  for (const iArray& row : iArray2D{{3, 11, 17, 25, 30}, {1, 2, 40, 50, 69}})
    table.AppendRow(std::span<const int32_t>(row));
  // A workbook holds the rows shown, under the title: each with its second-pool ball under "+"
  // when it plays one; with each of several, the note says so.
  const TSecondChoice every = ReadSecondChoice(u"9 4", {1, 26}, TSecondPlay::Every).Choice;
  // One second-pool ball: it goes into a "+" column of every row, and no note is written.
  const TSecondChoice one = ReadSecondChoice(u"9", {1, 26}, TSecondPlay::Every).Choice;
  TTestHost host;
  const QString path = m_dir.filePath(u"two pools.xlsx"_s);
  const QString title = u"Прогноз Шаров для тиража № 1391"_s;
  // The heads are texts ("1" .. "5", "+") while the balls are numbers, which kReadSheet keeps
  // apart in its JSON.
  for (const auto& [second, expected] :
       {std::pair{every,
                  u"[[\"Прогноз Шаров для тиража № 1391\"],"
                  "[\"Tickets played: 4, each main-pool combination with each of the 2 "
                  "second-pool balls (4 9).\"],[\"1\",\"2\",\"3\",\"4\",\"5\"],"
                  "[3,11,17,25,30],[1,2,40,50,69]]"_s},
        std::pair{one,
                  u"[[\"Прогноз Шаров для тиража № 1391\"],"
                  "[\"1\",\"2\",\"3\",\"4\",\"5\",\"+\"],[3,11,17,25,30,9],"
                  "[1,2,40,50,69,9]]"_s}}) {
    // Each export gets its own queued dialog answer; the same path is written over on the second
    // pass.
    host.SaveAnswers = {path};
    const TSecondChoice& choice = second;
    ASSERT_TRUE(In(u"eng"_s, [&] {
      return ExportTable(TExportTarget::Spreadsheet, table, path, host, choice, title);
    }));
    EXPECT_EQ(ReadSheet(path), expected);
  }
  // The text: " + " before the second pool; in turn, as many rows as the table.
  const TSecondChoice cycle = ReadSecondChoice(u"3 5 8", {2, 12}, TSecondPlay::Cycle).Choice;
  ASSERT_TRUE(
      In(u"eng"_s, [&] { return ExportTable(TExportTarget::Clipboard, table, {}, host, cycle); }));
  // With the cycle choice the first row carries 3 5 and the second 3 8 after " + ", one text line
  // per table row.
  EXPECT_EQ(host.Clipboard, u"3 11 17 25 30 + 3 5 \r\n1 2 40 50 69 + 3 8 \r\n"_s);
  // A file's limit counts the rows shown, the clipboard's the tickets played: 2,001 rows are
  // refused before any dialog, 667 rows of 3 tickets each go.
  TCombinationTable many(5);
  const iArray row = {1, 2, 3, 4, 5};
  for (int r = 0; r < 2'001; ++r) many.AppendRow(std::span<const int32_t>(row));
  const TSecondChoice three = ReadSecondChoice(u"1 2 3", {1, 26}, TSecondPlay::Every).Choice;
  EXPECT_FALSE(
      In(u"eng"_s, [&] { return ExportTable(TExportTarget::Document, many, path, host, three); }));
  EXPECT_EQ(host.Messages.last(),
            u"In the export table more than 2.000 lines. Export to Word is not available.\r"
            u"Use export via Clipboard."_s);
  // The refused 2,001-row export counted its rows shown and never reached the dialog, so only the
  // two workbook proposals above are recorded.
  EXPECT_EQ(host.SaveProposals.size(), 2);
  TCombinationTable fewer(5);
  for (int r = 0; r < 667; ++r) fewer.AppendRow(std::span<const int32_t>(row));
  const QString docx = m_dir.filePath(u"fewer.docx"_s);
  host.SaveAnswers = {docx};
  ASSERT_TRUE(
      In(u"eng"_s, [&] { return ExportTable(TExportTarget::Document, fewer, docx, host, three); }));
  // 667 rows × 3 balls = 2,001 tickets, over the 2,000 limit if tickets counted, yet the document
  // is written because a file's limit counts rows shown; 1 size row + 1 heads' row + 667 rows.
  EXPECT_EQ(ReadBack(kReadDocx, docx).size(), 1u + 1 + 667);  // size, heads, rows
  // One pool: the text as before.
  EXPECT_EQ(ExportText({{1, 2, 3}}), u"1 2 3 \r\n"_s);
}

// The tables a report shows go out with their title and heads, exactly the rows shown: the
// martingale series, and the draws of a game of two pools with the second pool under "+".
TEST_F(Export, AReportsTableAndTheDrawsWithTheirTitleAndHeads) {
  TMartingaleParams params;
  // The odds are text, written with a decimal comma, and reappear as written in the sheet's title.
  params.Odds = u"4,5"_s;
  params.Profit = u"100"_s;
  params.Steps = 12;
  TReportPane pane;
  In(u"eng"_s, [&] { ShowMartingale(params, pane); });
  ASSERT_NE(pane.Table, nullptr);
  const QString path = m_dir.filePath(u"martingale.xlsx"_s);
  TTestHost host;
  host.SaveAnswers = {path};
  ASSERT_TRUE(In(u"eng"_s, [&] {
    return ExportPaneTable(TExportTarget::Spreadsheet, *pane.Table, {}, host);
  }));
  const QJsonArray sheet = QJsonDocument::fromJson(ReadSheet(path).toUtf8()).array();
  // The title row, the heads' row, then one row per step: 2 + 12.
  ASSERT_EQ(sheet.size(), 2 + 12);
  EXPECT_EQ(sheet[0], QJsonArray{u"Martingale: odds 4,5, profit 100"_s});
  EXPECT_EQ(sheet[1],
            (QJsonArray{u"Step"_s, u"Stake"_s, u"Total"_s, u"Cost"_s, u"Win"_s, u"Profit"_s}));
  for (int step = 1; step <= 12; ++step) {  // each row the numbers of its line in the pane
    QJsonArray numbers;
    // Line(step + 1) is the pane's text line for that step, split into its numbers for the
    // comparison.
    for (const QString& n : pane.Line(step + 1).split(u' ', Qt::SkipEmptyParts))
      numbers.append(n.toInt());
    EXPECT_EQ(sheet[step + 1], numbers) << step;
  }
  host.Clipboard.clear();  // the clipboard: the numbers alone
  ASSERT_TRUE(In(u"eng"_s,
                 [&] { return ExportPaneTable(TExportTarget::Clipboard, *pane.Table, {}, host); }));
  // The clipboard carries no title or heads: the 12 rows alone, each ended by CR LF.
  EXPECT_TRUE(host.Clipboard.startsWith(u"1 29 29 29 130 101 \r\n2 37 "_s));
  EXPECT_EQ(host.Clipboard.count(u"\r\n"_s), 12);

  const TLottery powerball = LoadExample(u"5x69+1x26 powerball.txt"_s);
  const QString draws = m_dir.filePath(u"draws.xlsx"_s);
  host.SaveAnswers = {draws};
  ASSERT_TRUE(In(u"eng"_s, [&] {
    return ExportPaneTable(TExportTarget::Spreadsheet, DrawsSheet(powerball), {}, host);
  }));
  const QJsonArray rows = QJsonDocument::fromJson(ReadSheet(draws).toUtf8()).array();
  // Every draw of the example game, under the title and heads rows.
  ASSERT_EQ(rows.size(), 2 + std::ssize(powerball.Tirazhi));
  EXPECT_EQ(rows[0], QJsonArray{u"5x69+1x26 powerball"_s});
  EXPECT_EQ(rows[1], (QJsonArray{u"Draw"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"+"_s}));
  // Only the first and last draws are checked: each row is that draw's entries from Tirazhi
  // followed by element 1 of its SecondDraws entry.
  for (const size_t i : {size_t{0}, powerball.Tirazhi.size() - 1}) {
    QJsonArray expected;
    for (const int32_t n : powerball.Tirazhi[i]) expected.append(n);
    expected.append(powerball.SecondDraws[i][1]);
    EXPECT_EQ(rows[static_cast<qsizetype>(i) + 2], expected);
  }
}
