// lotrix-cli import SOURCE: a published result file (CSV, TSV, JSON, a pasted table) into a
// checked draws file, new or appended to.
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/framework/Command.h"
#include "cli/framework/ConsoleHost.h"
#include "cli/framework/LotteryLoader.h"
#include "cli/framework/Options.h"
#include "engine/import/ImportResults.h"
#include "engine/lottery/HistoryLock.h"
#include "engine/lottery/SecondPool.h"
#include "engine/lottery/TextRows.h"

using namespace Qt::StringLiterals;

namespace {

struct TImportRun : TImportOptions {
  QString Output, Append, Format, Language;
  int FromLine = 0, ToLine = 0;
  QString FromDate, ToDate;
  QString Path() const { return Append.isEmpty() ? Output : Append; }
};
using R = TImportRun;

// The highest line --from-line and --to-line take (ImportPart.h reads up to 7 digits).
constexpr int kMaxLine = 9'999'999;

TOptions<R> ImportOptions(R& run) {
  return {
      Value<R>(u"output"_s, u"FILE"_s,
               TCli::tr("A new draws file to write; its name gives K and N (\"6x49 lotto.txt\")."),
               &run.Output),
      Value<R>(u"append"_s, u"FILE"_s,
               TCli::tr("An existing draws file to add the file's newer draws to."), &run.Append),
      Text<R>(u"balls"_s, u"COLUMNS"_s,
              TCli::tr("The ball columns: \"Num1..Num6\", \"3..8\" or \"N1 N2 N3 N4 N5 N6\" "
                       "(names or numbers from 1), or the one column holding every ball "
                       "(default: guessed)."),
              &R::Balls),
      Text<R>(u"draw-column"_s, u"COLUMN"_s,
              TCli::tr("The draw number's column, or none (default: guessed)."), &R::DrawColumn),
      Text<R>(u"date-column"_s, u"COLUMN"_s,
              TCli::tr("The date's column, or none (default: guessed)."), &R::DateColumn),
      Text<R>(u"skip-columns"_s, u"COLUMNS"_s, TCli::tr("Columns never read, separated by commas."),
              &R::SkipColumns),
      Text<R>(u"bonus"_s, u"COLUMNS"_s,
              TCli::tr("The second pool's columns (names or numbers from 1, separated by commas), "
                       "for a draws file of two pools (\"5x69+1x26 powerball.txt\"), or none "
                       "(default: the columns named as one: \"red_ball\", \"Powerball\", "
                       "\"Lucky Star 1\", …)."),
              &R::Bonus),
      Spin<R>(u"from-line"_s, u"N"_s,
              TCli::tr("Read the file from line N on: lines as an editor numbers them, the "
                       "header's line counted (the first data line of a file with a header is "
                       "line 2); records from 1 in JSON."),
              &R::FromLine, {0, kMaxLine, 0}),
      Spin<R>(u"to-line"_s, u"N"_s,
              TCli::tr("Read the file up to line N (counted as --from-line)."), &R::ToLine,
              {0, kMaxLine, 0}),
      Value<R>(u"from-date"_s, u"D"_s,
               TCli::tr("Read the rows dated D or later (yyyy-MM-dd, or as the file writes its "
                        "dates)."),
               &run.FromDate),
      Value<R>(u"to-date"_s, u"D"_s, TCli::tr("Read the rows dated D or earlier."), &run.ToDate),
      Spin<R>(u"first"_s, u"N"_s,
              TCli::tr("The oldest draw's number when the file has none (default: 1, or on "
                       "from the appended history's last draw)."),
              &R::FirstDraw, {0, kMaxDrawNumber, 0}),
      Switch<R>(u"skip-bad"_s, TCli::tr("Write the good rows and list the bad ones."), &R::SkipBad),
      Custom<R>(u"order"_s, u"oldest-first|newest-first"_s,
                TCli::tr("The order of the file's rows, for a file whose draw numbers or dates do "
                         "not tell it (nothing is written then without it)."),
                [](const TOptionContext& context, R& record) {
                  const QString order = context.Parser.value(u"order"_s);
                  if (!context.Parser.isSet(u"order"_s)) return kExitOk;
                  if (!CheckChoice(u"order"_s, order, {u"oldest-first"_s, u"newest-first"_s}))
                    return kExitUsage;
                  record.Order = order == u"newest-first" ? TImportOrder::NewestFirst
                                                          : TImportOrder::OldestFirst;
                  return kExitOk;
                }),
      Language<R>(LanguageHelp(), &run.Language),
      Choice<R>(u"format"_s, TCli::tr("Output: text (default) or json."), {u"text"_s, u"json"_s},
                u"text"_s, &run.Format)};
}

// The options that take the part of the file that fits the draws file.
QString PartOptions(const TImportPart& part) {
  QStringList lines, dates;
  if (part.FromLine > 0) lines << u"--from-line %1"_s.arg(part.FromLine);
  if (part.ToLine > 0) lines << u"--to-line %1"_s.arg(part.ToLine);
  if (part.FromDate.isValid()) dates << u"--from-date "_s + part.FromDate.toString(Qt::ISODate);
  if (part.ToDate.isValid()) dates << u"--to-date "_s + part.ToDate.toString(Qt::ISODate);
  return dates.isEmpty() ? lines.join(u' ')
                         : TCli::tr("%1 (or %2)").arg(lines.join(u' '), dates.join(u' '));
}

QJsonValue FittingJson(const std::optional<TImportPart>& part) {
  if (!part) return {};
  const auto line = [](int n) { return n > 0 ? QJsonValue(n) : QJsonValue(); };
  const auto date = [](QDate d) {
    return d.isValid() ? QJsonValue(d.toString(Qt::ISODate)) : QJsonValue();
  };
  return QJsonObject{{u"fromLine"_s, line(part->FromLine)},
                     {u"toLine"_s, line(part->ToLine)},
                     {u"fromDate"_s, date(part->FromDate)},
                     {u"toDate"_s, date(part->ToDate)}};
}

// The part to read, "FROM..TO", from --from-line or --from-date and --to-line or --to-date.
int ReadPartOptions(R& run) {
  if ((run.FromLine > 0 && !run.FromDate.isEmpty()) || (run.ToLine > 0 && !run.ToDate.isEmpty())) {
    Err() << TCli::tr(
                 "lotrix-cli import: give each end of the part as a line or as a date, not both "
                 "(see --help)")
          << '\n'
          << Qt::flush;
    return kExitUsage;
  }
  const auto end = [](int line, const QString& date) {
    return line > 0 ? QString::number(line) : date.trimmed();
  };
  run.Part = end(run.FromLine, run.FromDate) + u".."_s + end(run.ToLine, run.ToDate);
  if (run.Part == u"..") run.Part.clear();
  return kExitOk;
}

// A column as the options name it: its header, else its number from 1.
QJsonValue ColumnJson(const TResultTable& table, int column) {
  if (column < 0) return {};
  const QString name = table.Header.value(column);
  return name.isEmpty() ? QJsonValue(column + 1) : QJsonValue(name);
}

QJsonObject ImportJson(const TImport& import, const std::vector<TImportProblem>& problems) {
  const TResultTable& table = import.Table;
  QJsonArray balls, second, ignored, listed;
  for (const int c : import.Columns.Balls) balls.append(ColumnJson(table, c));
  for (const int c : import.Columns.Second) second.append(ColumnJson(table, c));
  for (const int c : import.Columns.Ignored) ignored.append(ColumnJson(table, c));
  static const QStringList kKinds = {u"warning"_s, u"bad-row"_s, u"sequence"_s};
  for (const TImportProblem& problem : problems)
    listed.append(QJsonObject{{u"kind"_s, kKinds[problem.Kind]}, {u"text"_s, problem.Text}});
  return {{u"format"_s, TableFormatKey(table.Format)},
          {u"list"_s, table.ListKey},
          {u"otherLists"_s, QJsonArray::fromStringList(table.OtherLists)},
          {u"fault"_s, import.Fault.isEmpty() ? QJsonValue() : QJsonValue(import.Fault)},
          {u"columns"_s, QJsonObject{{u"draw"_s, ColumnJson(table, import.Columns.Draw)},
                                     {u"date"_s, ColumnJson(table, import.Columns.Date)},
                                     {u"dateFormat"_s, import.Columns.Dates.Shape},
                                     {u"balls"_s, balls},
                                     {u"ballList"_s, import.Columns.BallList()},
                                     {u"second"_s, second},
                                     {u"ignored"_s, ignored}}},
          {u"fitting"_s, FittingJson(import.Fitting)},
          {u"newestFirst"_s, import.NewestFirst},
          {u"orderKnown"_s, import.OrderKnown},
          {u"rows"_s, static_cast<qint64>(import.Rows)},
          {u"badRows"_s, static_cast<qint64>(import.BadRows)},
          {u"problems"_s, listed},
          {u"unlistedProblems"_s, static_cast<qint64>(import.UnlistedProblems)}};
}

// A refusal before anything was read: on stderr, or as the JSON's fault.
int Refuse(const R& run, const QString& message, int code) {
  if (run.Format == u"json")
    Out() << QString::fromUtf8(
                 QJsonDocument(QJsonObject{{u"fault"_s, message}, {u"written"_s, false}})
                     .toJson(QJsonDocument::Compact))
          << '\n'
          << Qt::flush;
  else
    Err() << message << '\n' << Qt::flush;
  return code;
}

QString DatesNotWritten(const QString& path) {
  return TCli::tr("The draws' dates could not be written to %1.").arg(DrawDatesPath(path));
}

// What the import wrote, or why not: the report's last lines and the exit code.
struct TOutcome {
  QStringList Lines;
  bool Written = false;
  int64_t NewDraws = 0, Overlap = 0;
};

class TImportCommand : public TCommand {
public:
  QString Name() const override { return u"import"_s; }
  QString Summary() const override {
    return TCli::tr("import a published result file (CSV, TSV, JSON) into a draws file");
  }

  int Run(const QStringList& arguments) override {
    QCommandLineParser parser;
    parser.setApplicationDescription(TCli::tr(
        "Reads a result file as lotteries and sites publish them (comma, semicolon, tab or\n"
        "blank separated, with or without a header; JSON records), finds the draw number,\n"
        "date and ball columns, and writes the draws oldest first, numbered and checked, to a\n"
        "new draws file (--output) or after the last draw of an existing one (--append).\n"
        "Nothing is written unless every row is good, or --skip-bad is given, nor when the\n"
        "file's order cannot be known (no draw numbers, no dates that read) and --order is\n"
        "not given. Every draw the file shares with the history is compared with it.\n"
        "A draws file of two pools (\"5x69+1x26 powerball.txt\") takes its second pool from the\n"
        "columns named as one (\"red_ball\", \"Powerball\", \"Lucky Star 1\", …) or from those\n"
        "--bonus names. When values above the draws file's highest ball (of either pool) fill\n"
        "one part of the file and are missing from the rest, the game's range changed there:\n"
        "the report names the lines and dates, and nothing is written until the part that\n"
        "fits is chosen with --from-line/--to-line or --from-date/--to-date. Exits 0 when\n"
        "written cleanly, 1 on problems in the rows, 2 on bad input. SOURCE - reads stdin."));
    parser.addPositionalArgument(u"SOURCE"_s, TCli::tr("The result file."));
    R run;
    const TOptions<R> options = ImportOptions(run);
    if (int code = ParseOptions(parser, arguments, u"lotrix-cli import SOURCE"_s, options);
        code >= 0)
      return code;
    if (parser.positionalArguments().size() != 1 ||
        parser.isSet(u"output"_s) == parser.isSet(u"append"_s)) {
      Err() << TCli::tr(
                   "lotrix-cli import: give one SOURCE and either --output or --append "
                   "(see --help)")
            << '\n'
            << Qt::flush;
      return kExitUsage;
    }
    if (ApplyOptions(options, {parser, nullptr, TApply::All, u"import"_s}, run) != kExitOk ||
        ReadPartOptions(run) != kExitOk)
      return kExitUsage;
    return Import(parser.positionalArguments().front(), run);
  }

private:
  // The target's lottery (and its history when appending), or the exit code of a refusal.
  static int Target(const R& run, TConsoleHost& host, TLoadedLottery& target) {
    const QString path = run.Path();
    if (!target.Lottery.ReadLotteryFromFileName(path))
      return Refuse(run, MessagesForTerminal({FileNameErrorMessage(path)}), kExitUsage);
    if (run.Append.isEmpty()) {
      target.Lottery.Stamp = StampOf(path);  // none: a file made meanwhile is not written over
      if (!target.Lottery.Stamp.Exists) return kExitOk;
      return Refuse(run,
                    TCli::tr("lotrix-cli import: \"%1\" exists; add the new draws to it with "
                             "--append, or name a new file")
                        .arg(path),
                    kExitUsage);
    }
    target = LoadLotteryFile(path, host);
    if (target.Valid) return kExitOk;
    return Refuse(run, MessagesForTerminal(host.Messages), kExitUsage);
  }

  // The whole read–check–replace holds the history's lock: a second import of the same file
  // waits, then reads what the first wrote.
  static int Import(const QString& source, R& run) {
    THistoryLock lock(run.Path());
    if (QString fault; !lock.Lock(fault)) return Refuse(run, fault, kExitInvalidData);
    TConsoleHost host;
    TLoadedLottery target;
    if (const int code = Target(run, host, target); code != kExitOk) return code;
    QString text, reason;
    if (const TReadFault fault = ReadWholeText(source, text, reason); fault != TReadFault::None)
      return Refuse(run, ReadFaultMessage(fault, source, reason, TTextFile::Rows), kExitUsage);
    run.BallsInDraw = target.Lottery.BallsInDraw;
    run.MaxBall = target.Lottery.MaxBall;
    run.Second = target.Lottery.Second;
    TImport import = ImportResults(text, run);
    text = QString();
    if (!import.Fault.isEmpty() && import.Rows == 0) return Refuse(run, import.Fault, kExitUsage);
    return Write(std::move(import), run, target, host);
  }

  static TOutcome Save(TImport&& import, const TAppendPlan& plan, const R& run,
                       TLoadedLottery& target, iArray2D&& history, TConsoleHost& host) {
    TOutcome outcome{{}, false, plan.NewCount, plan.Overlap};
    if (!CanWrite(import, plan)) {
      if (import.Fault.isEmpty() && !import.OrderKnown)
        outcome.Lines << TCli::tr("Give the order: --order oldest-first or --order newest-first.");
      if (import.Fitting)
        outcome.Lines << TCli::tr("Take the part that fits: %1.").arg(PartOptions(*import.Fitting));
      outcome.Lines << TCli::tr("Nothing written.");
      return outcome;
    }
    if (plan.NewCount == 0) {
      outcome.Lines << TCli::tr("Nothing new: the history already holds every draw of the file.");
      return outcome;
    }
    const TDrawDates dates = ImportedDates(import, plan);
    const iArray2D draws = WithNewDraws(std::move(history), std::move(import), plan);
    outcome.Written = SaveDrawsTables(target.Lottery, {&draws}, run.Path(), host,
                                      {.Locked = true}) == TSaveOutcome::Saved;
    if (outcome.Written && !AddDrawDates(run.Path(), dates))
      outcome.Lines << DatesNotWritten(run.Path());
    if (!outcome.Written)
      outcome.Lines << TCli::tr("Nothing written.");
    else if (run.Append.isEmpty())
      outcome.Lines << TCli::tr("Written: %1 (%2 draws).").arg(run.Path()).arg(draws.size());
    else
      outcome.Lines << TCli::tr("Appended to %1: %2 new draws (%3 already there).")
                           .arg(run.Path())
                           .arg(plan.NewCount)
                           .arg(plan.Overlap);
    if (outcome.Written) host.Messages.clear();  // the report says it; a failed save says why
    return outcome;
  }

  static int Write(TImport&& import, const R& run, TLoadedLottery& target, TConsoleHost& host) {
    // The history as its file holds it (both pools): what the plan compares and the save writes.
    iArray2D history =
        target.Lottery.Second.Has() ? FileRows(target.Lottery) : std::move(target.Lottery.Tirazhi);
    const TAppendPlan plan = import.Fault.isEmpty()
                                 ? PlanAppend(history, import, ReadDrawDates(run.Path()))
                                 : TAppendPlan{};
    std::vector<TImportProblem> problems = import.Problems;
    problems.insert(problems.end(), plan.Problems.begin(), plan.Problems.end());
    QStringList report = ImportReport(import);
    if (import.Fault.isEmpty()) report << AppendReport(plan, history);
    const bool bad = std::any_of(problems.begin(), problems.end(), [](const TImportProblem& p) {
      return p.Kind != TImportProblem::Warning;
    });
    const bool refused =
        bad || !plan.Fault.isEmpty() || !import.Fault.isEmpty() || !import.OrderKnown;
    const bool writable = CanWrite(import, plan);
    QJsonObject json;
    if (run.Format == u"json") json = ImportJson(import, problems);
    const TOutcome outcome = Save(std::move(import), plan, run, target, std::move(history), host);
    report << outcome.Lines;
    if (run.Format == u"json") {
      json[u"draws"_s] = static_cast<qint64>(outcome.NewDraws);
      json[u"overlap"_s] = static_cast<qint64>(outcome.Overlap);
      json[u"written"_s] = outcome.Written;
      json[u"messages"_s] = QJsonArray::fromStringList(host.Messages);
      if (!plan.Fault.isEmpty()) json[u"fault"_s] = plan.Fault;
      Out() << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)) << '\n';
    } else {
      Out() << report.join(u'\n') << '\n';
      if (!host.Messages.isEmpty()) Err() << MessagesForTerminal(host.Messages) << '\n';
    }
    Out().flush();
    Err().flush();
    const bool failed = writable && plan.NewCount > 0 && !outcome.Written;
    return refused || failed ? kExitInvalidData : kExitOk;
  }
};

}  // namespace

std::unique_ptr<TCommand> MakeImportCommand() { return std::make_unique<TImportCommand>(); }
