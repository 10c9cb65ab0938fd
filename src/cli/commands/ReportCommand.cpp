// lotrix-cli report NAME [FILE] [options]: runs one report and prints its pane.
#include <algorithm>

#include "cli/framework/Command.h"
#include "cli/framework/ConsoleHost.h"
#include "cli/framework/LotteryLoader.h"
#include "cli/framework/MoneyOptions.h"
#include "cli/framework/PdfOutput.h"
#include "cli/reports/Report.h"
#include "engine/analyses/ChanceTally.h"
#include "engine/lottery/SecondPool.h"

using namespace Qt::StringLiterals;

namespace {
// A function-local static is built on its first call, so TReportRegistration objects made during
// static initialisation in any translation unit can append to it whatever order those units start
// in.
std::vector<std::function<std::unique_ptr<TReport>()>>& Factories() {
  static std::vector<std::function<std::unique_ptr<TReport>()>> factories;
  return factories;
}
}  // namespace

// Each registration appends its factory as it stands; a second factory for the same name is not
// merged, and MakeReports then makes both.
TReportRegistration::TReportRegistration(std::function<std::unique_ptr<TReport>()> factory) {
  Factories().push_back(std::move(factory));
}

// Makes a fresh report from each registered factory on every call and sorts them by Name, so the
// help lists reports alphabetically and Run's lookup searches the same list.
std::vector<std::unique_ptr<TReport>> MakeReports() {
  std::vector<std::unique_ptr<TReport>> reports;
  for (const auto& factory : Factories()) reports.push_back(factory());
  std::sort(reports.begin(), reports.end(),
            [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
  return reports;
}

namespace {

// Words joined into lines of at most `width` characters, for the help's paragraphs.
QString WrapWords(const QString& text, int width) {
  // A word longer than width stays whole on a line of its own, and runs of spaces collapse.
  // Example, width 10, "aa bbb cccc dd": "aa bbb" is 6, adding "cccc" would make 6+1+4=11 > 10, so
  // "aa bbb\n" is emitted; "cccc dd" is 7 and stays, giving "aa bbb\ncccc dd".
  QString out, line;
  for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
    if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
      out += line + u'\n';
      line.clear();
    }
    line += (line.isEmpty() ? QString() : u" "_s) + word;
  }
  return out + line;
}

// `report --help`: every report with its summary (a name too long for the column stands on a
// line of its own above its summary).
int PrintReports(const std::vector<std::unique_ptr<TReport>>& reports, bool asked) {
  // asked is true only for --help or -h, which print to standard output and exit kExitOk; a bare
  // `report` prints the same list to standard error and exits kExitUsage.
  QTextStream& stream = asked ? Out() : Err();
  stream << TCli::tr("Usage: ")
         << "lotrix-cli report NAME [FILE] [options] [--format text|ansi|html|json]\n\n"
         << TCli::tr("Reports (lotrix-cli report NAME --help for the options of one):") << '\n';
  for (const auto& report : reports) {
    const QString name = report->Name();
    // After the two-space indent, a name under 14 characters is padded to 14, so every summary
    // starts at column 16. A longer name ends its line, and its summary follows 16 spaces in, at
    // the same column. The summary is taken from the report's definition, which FindReport looks
    // up by name.
    stream << "  " << (name.size() < 14 ? PadRight(14, name) : name + u"\n"_s + QString(16, u' '))
           << QString::fromUtf16(FindReport(name)->Summary) << '\n';
  }
  stream << '\n' << JsonContractHelp() << Qt::flush;
  return asked ? kExitOk : kExitUsage;
}

// Where and how a report goes: --format, --output (its rows' file for a report that writes
// them).
struct TReportOutput {
  // An empty Path means standard output; Format is the raw --format value.
  QString Format, Path;
  bool Pdf() const { return Format == u"pdf"_s; }
  bool Svg() const { return Format == u"svg"_s; }
};

// --prizes FILE and --jackpot J of a report that shows tickets (TReportDef::Priced): their cost
// and expected value after the report.
TOptions<TSetMoney> PricedOptions(const TReportDef& def) {
  // Reports that are not priced get no money options, so AddOptions adds nothing, UsageOf is
  // skipped and ApplyOptions leaves the money default.
  if (!def.Priced) return {};
  return MoneyOptions<TSetMoney>(u"report "_s + QString::fromUtf16(def.Name));
}

// The report's options and the output's, parsed: -1 to go on, else the exit code.
int ParseReport(TReport& report, const TReportDef& def, const QStringList& arguments,
                QCommandLineParser& parser, TReportOutput& output) {
  const QString name = report.Name(), details = report.Details();
  parser.setApplicationDescription(
      QString::fromUtf16(def.Summary) +
      (details.isEmpty() ? QString() : u"\n\n"_s + WrapWords(details, 78)));
  // A report reads either a draws file (FILE plus --pool) or a game name (NAME); a report needing
  // neither takes no positional argument.
  if (def.NeedsLottery) {
    parser.addPositionalArgument(u"FILE"_s, TCli::tr("The draws file."));
    parser.addOption(
        {u"pool"_s,
         TCli::tr("The pool to analyse in a game of two (\"5x69+1x26 powerball.txt\"): "
                  "1 the main pool (default), 2 the second pool, read as a game of "
                  "its own (1 of 26)."),
         u"1|2"_s, u"1"_s});
  }
  if (def.NeedsGame) {
    parser.addPositionalArgument(
        u"NAME"_s, TCli::tr("The game as a draws file names it (\"6x49\", \"5x69+1x26\", "
                            "\"20x80\"), or a draws file: only its name is read."));
  }
  report.AddOptions(parser);
  const TOptions<TSetMoney> money = PricedOptions(def);
  AddOptions(parser, money);
  parser.addOption({u"format"_s, TCli::tr("Output format (default text)."),
                    u"text|ansi|html|json|pdf|svg"_s, u"text"_s});
  // --output is added here only for reports that do not write their own rows; for those that do,
  // output.Path stays empty below and the --output option belongs to the report.
  if (!report.WritesOutput())
    parser.addOption({u"output"_s,
                      TCli::tr("The file to write instead of standard output; needed by --format "
                               "pdf (at most 100,000 lines or 10,000,000 characters) and svg (%1).")
                          .arg(def.Charted ? TCli::tr("the report's charts, one under another")
                                           : TCli::tr("none: this report has no chart")),
                      u"FILE"_s});
  // For a report on a draws file this reads "lotrix-cli report NAME FILE [--pool 1|2] …", followed
  // by the report's own usage, the money usage when priced, and the format and output options.
  const QString usage = u"lotrix-cli report "_s + name +
                        (def.NeedsLottery ? u" FILE [--pool 1|2] "_s
                         : def.NeedsGame  ? u" NAME "_s
                                          : u" "_s) +
                        report.Usage() + (money.empty() ? QString() : u' ' + UsageOf(money)) +
                        u" [--format text|ansi|html|json|pdf|svg] [--output FILE]"_s;
  // A result of zero or more means parsing ended the command, by help or by an error, and that
  // code is returned as is.
  if (int code = ParseArguments(parser, arguments, usage, JsonContractHelp(), {u"format"_s});
      code >= 0)
    return code;
  // Exactly one positional argument when a file or game is needed, otherwise none.
  if (parser.positionalArguments().size() != (def.NeedsLottery || def.NeedsGame ? 1 : 0)) {
    Err() << TCli::tr("lotrix-cli report %1: unexpected arguments (see --help)").arg(name) << '\n'
          << Qt::flush;
    return kExitUsage;
  }
  output = {parser.value(u"format"_s),
            report.WritesOutput() ? QString() : parser.value(u"output"_s)};
  // pdf and svg are handled outside the pane renderers, so only the other values are checked
  // against kPaneFormats.
  if (!output.Pdf() && !output.Svg() && !CheckChoice(u"format"_s, output.Format, kPaneFormats))
    return kExitUsage;
  // --pool is checked only for reports that declare it; the report named pool gets an extra hint
  // pointing to --tickets FILE.
  if (def.NeedsLottery &&
      !CheckChoice(u"pool"_s, parser.value(u"pool"_s), QStringList{u"1"_s, u"2"_s})) {
    if (name == u"pool"_s)
      Err() << TCli::tr("lotrix-cli report pool: your own tickets are read with --tickets FILE")
            << '\n'
            << Qt::flush;
    return kExitUsage;
  }
  // pdf and svg must go to a file. A report that writes its own output always has an empty Path
  // here, so for it these formats always stop with the message about its rows' file.
  if ((output.Pdf() || output.Svg()) && output.Path.isEmpty()) {
    Err() << (report.WritesOutput()
                  ? TCli::tr("lotrix-cli report %1: its --output is the file of its rows")
                  : TCli::tr("lotrix-cli report %1: --format pdf and svg need --output FILE"))
                 .arg(name)
          << '\n'
          << Qt::flush;
    return kExitUsage;
  }
  return -1;
}

// The pane (or the charts) in the output's format, to standard output or the output's file.
int WriteOutput(const TReport& report, const TReportParams& params, const TLottery* lottery,
                const TReportPane& pane, const TReportOutput& output) {
  // PDF renders the pane, while SVG draws the report's charts from params and the lottery, not
  // from the pane.
  if (output.Pdf()) return WritePanePdf(pane, output.Path);
  if (output.Svg()) return WriteChartSvg(ReportCharts(lottery, params), report.Name(), output.Path);
  // Only the json form has the extra keys (a million kept rows, a pool made once more).
  const QByteArray extra =
      output.Format == u"json"_s ? report.ExtraJsonText(params, lottery) : QByteArray();
  if (output.Path.isEmpty()) {
    WritePane(pane, output.Format, extra);
    return kExitOk;
  }
  // The inner scope ends the QTextStream, whose destructor flushes the rendered text into bytes
  // before they are written to the file.
  QByteArray bytes;
  {
    QTextStream stream(&bytes);
    WritePane(pane, output.Format, extra, stream);
  }
  return WriteOutputFile(output.Path, bytes);
}

// --pool 2: the report reads the second pool as a lottery of its own; a game of one pool has
// none to read.
int ChoosePool(const QCommandLineParser& parser, const QString& name, TLottery& lottery) {
  // Any value other than "2" keeps the main pool; ParseReport has already limited --pool to 1 or
  // 2.
  if (parser.value(u"pool"_s) != u"2"_s) return kExitOk;
  if (!lottery.Second.Has()) {
    Err() << TCli::tr(
                 "lotrix-cli report %1: --pool 2 reads the second pool, and this game has "
                 "one pool (a name such as \"5x69+1x26 powerball.txt\" gives two)")
                 .arg(name)
          << '\n'
          << Qt::flush;
    return kExitUsage;
  }
  // The loaded lottery is switched to its second pool before the report fills its parameters from
  // it.
  UsePool(lottery, TPool::Second);
  return kExitOk;
}

// The draws file a report reads (its pool chosen), or the game its NAME gives.
int LoadInput(const TReportDef& def, const QCommandLineParser& parser, TConsoleHost& host,
              TLoadedLottery& loaded) {
  // A game given by NAME is taken from the name alone; a name that does not parse exits
  // kExitUsage, not kExitInvalidData.
  if (def.NeedsGame) {
    const QString game = parser.positionalArguments().front();
    if (loaded.Lottery.ReadLotteryFromFileName(game)) return kExitOk;
    Err() << MessagesForTerminal({FileNameErrorMessage(game)}) << Qt::flush;
    return kExitUsage;
  }
  if (!def.NeedsLottery) return kExitOk;
  // Loading messages collect in host; an invalid file prints them and exits kExitInvalidData.
  loaded = LoadLotteryFile(parser.positionalArguments().front(), host);
  if (!loaded.Valid) {
    Err() << MessagesForTerminal(host.Messages) << Qt::flush;
    return kExitInvalidData;
  }
  return ChoosePool(parser, QString::fromUtf16(def.Name), loaded.Lottery);
}

class TReportCommand : public TCommand {
public:
  QString Name() const override { return u"report"_s; }
  QString Summary() const override {
    return TCli::tr("run one report and print it (see: report --help)");
  }

  // The flow runs: find the report, parse its options, load the input, check the output path, fill
  // params, apply money options, write the pane, add the chance tally and value, print messages,
  // let the report finish, then write the output.
  int Run(const QStringList& arguments) override {
    const auto reports = MakeReports();
    const QString name = arguments.size() > 1 ? arguments[1] : QString();
    if (name.isEmpty() || name == u"-h" || name == u"--help")
      return PrintReports(reports, !name.isEmpty());
    const auto found = std::find_if(reports.begin(), reports.end(),
                                    [&](const auto& report) { return report->Name() == name; });
    if (found == reports.end()) {
      Err() << TCli::tr("lotrix-cli report: unknown report \"%1\" (see: lotrix-cli report --help)")
                   .arg(name)
            << '\n'
            << Qt::flush;
      return kExitUsage;
    }
    TReport& report = **found;
    const TReportDef& def = *FindReport(name);
    QCommandLineParser parser;
    TReportOutput output;
    // The report name is removed so the parser sees the command word followed by the report's own
    // arguments.
    QStringList own = arguments;
    own.removeAt(1);
    if (const int code = ParseReport(report, def, own, parser, output); code >= 0) return code;

    TConsoleHost host;
    host.Task = name;
    TLoadedLottery loaded;
    if (const int code = LoadInput(def, parser, host, loaded); code != kExitOk) return code;
    // Uses the raw --output value, so reports that own --output are checked as well; the loaded
    // draws file's path is passed for comparison.
    if (OverwriteRefused(parser.value(u"output"_s), TFileKind::Text, loaded.Lottery.Stamp.Path))
      return kExitInvalidData;
    // Reports needing neither a file nor a game get a null lottery throughout Fill, WriteReport
    // and the charts.
    const TLottery* lottery = def.NeedsLottery || def.NeedsGame ? &loaded.Lottery : nullptr;
    TReportParams params;
    if (const int code = report.Fill(parser, lottery, host.DecimalSeparator(), params);
        code != kExitOk)
      return code;
    TSetMoney money;
    if (ApplyOptions(PricedOptions(def), {parser, lottery}, money) != kExitOk) return kExitUsage;
    TReportPane pane;
    WriteReport(lottery, params, pane, &host);
    TChanceTally(TChanceTally::TScope::Run).Note(pane, host.DecimalSeparator());
    if (money.Prizes) ShowReportValue(*lottery, params, money, pane);
    // Progress ends and collected messages go to standard error, then are cleared, before Finish
    // and the output are written.
    host.EndProgress();
    Err() << MessagesForTerminal(host.Messages) << Qt::flush;
    host.Messages.clear();
    // Finish can end the run with its own code, and then nothing is written.
    if (const int finished = report.Finish(params); finished != kExitOk) return finished;
    return WriteOutput(report, params, lottery, pane, output);
  }
};

}  // namespace

std::unique_ptr<TCommand> MakeReportCommand() { return std::make_unique<TReportCommand>(); }
