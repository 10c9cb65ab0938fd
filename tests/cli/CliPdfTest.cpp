// PDFs read back with poppler's pdftotext: a report's PDF keeps every character of its text,
// and the manual reads as a document.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "CliRun.h"
#include "engine/reports/Reports.h"

using namespace Qt::StringLiterals;

namespace {

QString PdfText(const QString& path, const QStringList& options = {}) {
  return RunProgram(QString::fromUtf8(LOTRIX_PDFTOTEXT), options + QStringList{path, u"-"_s}).Out;
}

QStringList Tokens(const QString& text) {
  // Unicode spaces too: the no-break space that groups thousands in Russian.
  return text.split(QRegularExpression(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption),
                    Qt::SkipEmptyParts);
}

// How many of `wanted` appear in `found` in order (the continuation marks between them).
qsizetype TokensInOrder(const QStringList& wanted, const QStringList& found) {
  qsizetype matched = 0;
  for (const QString& token : found)
    if (matched < wanted.size() && token == wanted[matched]) ++matched;
  return matched;
}

TEST(CliPdf, EveryReportKeepsEveryTokenOfItsText) {
  QTemporaryDir dir;
  const QString tickets = dir.filePath(u"tickets.txt"_s);
  QFile file(tickets);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("1 2 3 4 5 6\n7 8 9 10 11 12\n3 14 25 36 41 49\n");
  file.close();
  const QString lottery = Example(u"6x49 canada lotto.txt"_s);
  const QHash<QString, QStringList> options = {
      {u"range"_s, {u"--series-text"_s, u"3 7 7 1 3 5 2 9 4 4 1"_s}},
      {u"deviation"_s, {u"--series-text"_s, u"3 7 7 1 3 5 2 9 4 4 1"_s}},
      {u"martingale"_s, {u"--odds"_s, u"4,5"_s, u"--profit"_s, u"100"_s, u"--steps"_s, u"40"_s}},
      {u"pool"_s, {u"--seed"_s, u"7"_s}},
      {u"past-matches-source"_s, {u"--source"_s, tickets}}};
  for (const TReportDef& def : ReportDefs()) {
    const QString name = QString::fromUtf16(def.Name);
    if (name == u"past-matches"_s) continue;  // its --output is the file of the rows it keeps
    QStringList arguments = {u"report"_s, name};
    if (def.NeedsLottery || def.NeedsGame) arguments << lottery;
    arguments << options.value(name);
    const TCliRun text = RunCli(arguments + QStringList{u"--format"_s, u"text"_s});
    ASSERT_EQ(text.Code, 0) << name.toStdString() << text.Err.toStdString();
    // --output takes every format: the file holds what standard output would.
    const QString saved = dir.filePath(name + u".txt"_s);
    ASSERT_EQ(RunCli(arguments + QStringList{u"--output"_s, saved}).Code, 0);
    QFile savedFile(saved);
    ASSERT_TRUE(savedFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(savedFile.readAll()), text.Out) << name.toStdString();
    const QString pdf = dir.filePath(name + u".pdf"_s);
    ASSERT_EQ(RunCli(arguments + QStringList{u"--format"_s, u"pdf"_s, u"--output"_s, pdf}).Code, 0)
        << name.toStdString();
    const QStringList wanted = Tokens(text.Out);
    EXPECT_EQ(TokensInOrder(wanted, Tokens(PdfText(pdf, {u"-layout"_s}))), wanted.size())
        << name.toStdString();
  }
}

// A report of over a thousand pages is refused before any layout (a few thousand lines of
// 10,000 characters each would take gigabytes and a minute).
TEST(CliPdf, AReportTooLongForPagesIsRefused) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(u"skips.pdf"_s);
  const TCliRun run =
      RunCli({u"report"_s, u"skips"_s, Example(u"20x80 hungary keno.txt"_s), u"--history"_s,
              u"9999"_s, u"--format"_s, u"pdf"_s, u"--output"_s, pdf, u"--lang"_s, u"eng"_s});
  EXPECT_EQ(run.Code, 1);
  EXPECT_TRUE(
      run.Err.contains(u"more than 100,000 lines or 10,000,000 characters is not "
                       u"written as PDF (this one has 3161 lines, "_s))
      << run.Err.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
}

// A script without a session's runtime folder (cron, a server): the PDF's GUI module gets a
// private one, so Qt neither warns nor leaves a folder of its own in the temporary directory.
TEST(CliPdf, NoSessionRuntimeFolderNeeded) {
  QTemporaryDir dir;
  const QString temporary = dir.filePath(u"tmp"_s);
  ASSERT_TRUE(QDir().mkpath(temporary));
  const QString pdf = dir.filePath(u"even.pdf"_s);
  const TCliRun run = RunCli({u"report"_s, u"even"_s, Example(u"5x36 sample.txt"_s), u"--format"_s,
                              u"pdf"_s, u"--output"_s, pdf},
                             {u"XDG_RUNTIME_DIR="_s, u"TMPDIR="_s + temporary});
  EXPECT_EQ(run.Code, 0);
  EXPECT_EQ(run.Err, QString());
  EXPECT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
}

// The shape of a Markdown guide, one word a block: "h2" a heading, "p" a paragraph, "b" a list
// item, "t3" a table row of three cells, "i" and the file of a picture.
QStringList Skeleton(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QStringList shape;
  bool inParagraph = false;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    const bool text = !line.trimmed().isEmpty();
    if (line.startsWith(u'#'))
      shape.append(u'h' + QString::number(line.indexOf(u' ')));
    else if (line.startsWith(u'|'))
      shape.append(u't' + QString::number(line.count(u'|') - 1));
    else if (line.startsWith(u"!["_s))
      shape.append(u'i' + line.section(u'(', -1).chopped(1));
    else if (line.startsWith(u"- "_s))
      shape.append(u"b"_s);
    else if (text && !inParagraph && !line.startsWith(u' '))
      shape.append(u"p"_s);
    inParagraph = text && !line.startsWith(u'#');
  }
  return shape;
}

TEST(CliPdf, TheEnglishManualHasTheRussianOnesSectionsTablesAndPictures) {
  const QDir docs(QString::fromUtf8(LOTRIX_DOCS_DIR));
  const QStringList russian = Skeleton(docs.filePath(u"manual.md"_s));
  EXPECT_EQ(russian.count(u"h2"_s), 10);
  EXPECT_EQ(Skeleton(docs.filePath(u"manual-en.md"_s)), russian);
}

TEST(CliPdf, TheManualsArePagedInReadableType) {
  // One manual a language: its title, its contents heading and a section of its contents.
  struct TCase {
    const char* Path;
    const char16_t* Title;
    const char16_t* Contents;
    const char16_t* Section;
  };
  const TCase cases[] = {
      {LOTRIX_MANUAL_PDF, u"Lotrix. Описание", u"Содержание (Contents)", u"Экспорт и отчёты"},
      {LOTRIX_MANUAL_EN_PDF, u"Lotrix. Manual", u"Contents", u"Export and reports"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Path);
    const QString manual = QString::fromUtf8(c.Path);
    const QString info = RunProgram(u"pdfinfo"_s, {manual}).Out;
    const int pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info).captured(1).toInt();
    EXPECT_GT(pages, 5);
    EXPECT_TRUE(info.contains(u"A4"_s));
    const QRegularExpression title(u"^Title:\\s+(.*)$"_s, QRegularExpression::MultilineOption);
    EXPECT_EQ(title.match(info).captured(1), QString::fromUtf16(c.Title));
    for (int page = 1; page <= pages; ++page)
      EXPECT_FALSE(PdfText(manual, {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page)})
                       .trimmed()
                       .isEmpty())
          << page;
    // Word boxes: a line of DejaVu Sans is 1.164 of its size high, so the median word of body
    // text set at 9 points or more is at least 10.4 points high.
    const QString boxes = PdfText(manual, {u"-bbox"_s});
    std::vector<double> heights;
    const QRegularExpression word(u"yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\""_s);
    for (const auto& match : word.globalMatch(boxes))
      heights.push_back(match.captured(2).toDouble() - match.captured(1).toDouble());
    ASSERT_GT(heights.size(), 1000u);
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    EXPECT_GE(heights[heights.size() / 2], 10.4);
    const QString contents = PdfText(manual, {u"-f"_s, u"1"_s, u"-l"_s, u"1"_s});
    EXPECT_TRUE(contents.split(u'\n').contains(QString::fromUtf16(c.Contents)))
        << contents.toStdString();
    EXPECT_TRUE(contents.contains(QString::fromUtf16(c.Section)));
  }
}

}  // namespace
