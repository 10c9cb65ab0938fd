// lotrix-cli wheel generate | verify | history: the wheels of the Wheeling systems panel.
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <csignal>
#include <limits>

#include "cli/commands/WheelGame.h"
#include "cli/commands/WheelOptions.h"
#include "cli/commands/WheelOutput.h"
#include "cli/framework/Command.h"
#include "cli/framework/ConsoleHost.h"
#include "cli/framework/InputFiles.h"
#include "cli/framework/LotteryLoader.h"
#include "cli/framework/MoneyOptions.h"
#include "cli/framework/Options.h"
#include "cli/framework/PdfOutput.h"
#include "cli/framework/SecondOptions.h"
#include "engine/base/Combinatorics.h"
#include "engine/wheels/WheelGenerate.h"
#include "engine/wheels/WheelKeys.h"
#include "engine/wheels/WheelLibrary.h"
#include "engine/wheels/WheelReport.h"

using namespace Qt::StringLiterals;
using namespace wheel_command;

namespace {

// The exit code of a run ended by Ctrl+C (128 + SIGINT), as a shell reports it.
constexpr int kExitInterrupted = 130;

// Ctrl+C during wheel generate: the first stops the search and any verification (the best
// wheel proved so far is still written), a second ends the program at once.
std::atomic<bool> g_interrupted{false};
extern "C" void OnInterrupt(int /*signal*/) {
  g_interrupted = true;
  std::signal(SIGINT, SIG_DFL);
}

// The generated wheel: the proved one, else the one whose verification was stopped (no
// guarantee claimed, no file written); the prize table within what is left of the budget.
int WriteGenerated(const W& options, const TWheelGame& game, const TWheelRequest& shape,
                   TTicketMask keys, const TWheelGenerateParams& params,
                   const TWheelGenerateResult& result, double seconds, TConsoleHost& host,
                   const std::function<bool()>& goOn) {
  const TWheel* wheel = result.Wheel      ? &*result.Wheel
                        : result.Unproved ? &*result.Unproved
                                          : nullptr;
  if (wheel == nullptr) {
    Err() << (g_interrupted
                  ? TCli::tr("lotrix-cli wheel generate: interrupted before a wheel was proved")
                  : TCli::tr("lotrix-cli wheel generate: no wheel was proved within %1 s; give it "
                             "more time (--seconds)")
                        .arg(options.Seconds))
          << '\n'
          << Qt::flush;
    return kExitInvalidData;
  }
  const int drawn = options.Drawn > 0              ? options.Drawn
                    : game.Lottery.BallsInDraw > 0 ? game.Lottery.BallsInDraw
                                                   : shape.K;
  TWheelShown shown{wheel,
                    shape.Numbers,
                    result.Check,
                    PrizeTable(*wheel, drawn, options.Threads, goOn, keys,
                               WheelPays(game.Lottery, options.Money, wheel->K)),
                    GeneratedOrigin(seconds, result.Cancelled,
                                    result.FromStart ? std::ssize(params.Start->Tickets) : 0,
                                    host.DecimalSeparator()),
                    g_interrupted,
                    keys};
  shown.Also = result.AlsoChecks;
  shown.Second = game.Second;
  shown.SecondPrizes =
      SecondPrizeTable(*wheel, game.Second, game.Lottery.Second, drawn, goOn, keys);
  // Every guarantee asked is proved, or the run fails naming those that are not.
  std::vector<TWheelGuarantee> unproved;
  if (!result.Check.Holds) unproved.push_back({wheel->T, wheel->M});
  for (const auto& [guarantee, check] : shown.Also)
    if (!check.Holds) unproved.push_back(guarantee);
  if (!unproved.empty())
    Err() << TCli::tr(
                 "lotrix-cli wheel generate: not proved: %1; no such guarantee is claimed "
                 "(give it more time with --seconds)")
                 .arg(WheelGuaranteesText(unproved))
          << '\n'
          << Qt::flush;
  if (!options.Output.isEmpty()) {
    if (!unproved.empty()) {
      Err() << TCli::tr(
                   "lotrix-cli wheel generate: the wheel was not verified, so %1 is not "
                   "written")
                   .arg(options.Output)
            << '\n'
            << Qt::flush;
    } else if (const int code = WriteOutputFile(
                   options.Output,
                   WheelText(*wheel, shape.Numbers, keys, AlsoOf(options)).toUtf8());
               code != kExitOk) {
      return code;
    }
  }
  WriteWheel(shown, options.Format, host.DecimalSeparator(), {&game.Lottery, options.Money});
  return unproved.empty() ? kExitOk : kExitInvalidData;
}

// The options of wheel generate, each writing into `options`.
TOptions<W> GenerateOptions(W& options) {
  TOptions<W> list = {
      Numbers(),
      Keys(),
      Strict(u"ticket"_s, u"K"_s, TCli::tr("K: the numbers of a ticket"), &W::K, {1, 63, 6}),
      Guarantee(),
      Condition(),
      Strict(u"seconds"_s, u"S"_s,
             TCli::tr("S: the time the generator may take, its verification and the prize "
                      "table included, %1..%2 (default %3)."),
             &W::Seconds, {1, 3600, 60}),
      Seed<W>(TCli::tr("Seed of the search (with --threads 1 the same wheel every run).")),
      Flag<W>(u"balanced"_s,
              TCli::tr("Make the wheel found as even as it can be: each chosen number on about "
                       "as many tickets as the others (the panel's Balanced)."),
              &options.Balanced),
      Flag<W>(u"no-library"_s,
              TCli::tr("Start from nothing, not from the library's wheel (to measure the "
                       "generator)."),
              &options.NoLibrary),
      Drawn(),
      Game()};
  for (TOption<W>& option : SecondOptions<W>(u"wheel generate"_s)) list.push_back(option);
  for (TOption<W>& option : MoneyOptionsInto<W>(u"wheel generate"_s, options.Money))
    list.push_back(option);
  list.insert(
      list.end(),
      {Strict(u"threads"_s, u"N"_s, TCli::tr("Threads of the search (default 0: all cores)."),
              &W::Threads, {0, 1024, 0}),
       Value<W>(u"output"_s, u"FILE"_s,
                TCli::tr("Also write the wheel file (its header with the guarantees, the keys "
                         "and the chosen numbers, then one ticket per line as positions) to FILE, "
                         "once every guarantee is proved."),
                &options.Output),
       FormatOf({u"text"_s, u"json"_s, u"csv"_s}, options), LanguageOf(options),
       Quiet<W>(&options.Quiet)});
  return list;
}

int Generate(const QStringList& arguments) {
  W options;
  const TOptions<W> rows = GenerateOptions(options);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      TCli::tr("Makes the smallest wheel it can prove within the time: tickets of K of the chosen "
               "numbers such that,\nwhenever M drawn balls are among them, some ticket holds T "
               "of those. The output says\nwhether it started from the library's wheel, the "
               "lower bound and the prize table."));
  if (const int code = ParseOptions(parser, arguments, u"lotrix-cli wheel generate"_s, rows);
      code >= 0)
    return code;
  if (ApplyOptions(rows, {parser, nullptr}, options) != kExitOk) return kExitUsage;
  const std::optional<TWheelGame> game = ReadGame(options);
  if (!game || !ReadPrizesOfGame(parser, u"wheel generate"_s,
                                 options.Game.isEmpty() ? nullptr : &game->Lottery, options.Money))
    return kExitUsage;
  // With keys, the generator makes the wheel of the other numbers (WheelKeys.h).
  const TWheelRequest shape = RequestOf(options, game->Lottery.MaxBall);
  const TWheelKeys keys = shape.Fault.isEmpty()
                              ? ParseWheelKeys(options.Keys, shape.Numbers, shape.K, shape.M)
                              : TWheelKeys{};
  std::vector<TWheelGuarantee> asked = {{shape.T, shape.M}};
  for (const TWheelGuarantee& also : AlsoOf(options)) asked.push_back(also);
  TWheelGenerateParams params = OthersParams(shape.V(), shape.K, asked, keys.Positions);
  QString fault = shape.Fault.isEmpty() ? keys.Fault : shape.Fault;
  if (fault.isEmpty() && params.T > 0)
    fault = WheelGenerateFault(params.V, params.K, params.T, params.M);
  if (fault.isEmpty()) fault = AlsoFault(options, shape.V(), shape.K, true);
  if (!fault.isEmpty()) {
    Err() << "lotrix-cli wheel generate: " << fault << '\n' << Qt::flush;
    return kExitUsage;
  }
  // Refused before the search, which may take minutes.
  if (OverwriteRefused(options.Output, TFileKind::Wheel,
                       QFileInfo(options.Game).isFile() ? options.Game : QString()))
    return kExitInvalidData;
  params.Seconds = options.Seconds;
  params.Seed = options.Seed;
  params.Threads = options.Threads;
  params.Balanced = options.Balanced;
  TConsoleHost host;
  host.Task = u"wheel"_s;
  host.Quiet = options.Quiet;
  g_interrupted = false;
  std::signal(SIGINT, OnInterrupt);
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + std::chrono::seconds(options.Seconds);
  if (params.T > 0 && !options.NoLibrary)
    params.Start = LibraryWheel(params.V, params.K, params.T, params.M);
  TWheelGenerateResult result =
      GenerateWithKeys(params, keys.Positions, asked, [&host](int64_t done, int64_t total) {
        return !g_interrupted && host.Progress(done, total);
      });
  host.EndProgress();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const int code =
      WriteGenerated(options, *game, shape, keys.Positions, params, result, seconds, host,
                     [&] { return !g_interrupted && std::chrono::steady_clock::now() < deadline; });
  std::signal(SIGINT, SIG_DFL);
  return g_interrupted ? kExitInterrupted : code;
}

// The chosen numbers of --numbers into `numbers`; false, with the reason said, when the
// option holds something else.
bool ReadNumbersOption(const W& options, const QString& command, iArray& numbers) {
  TWheelNumbers parsed = ParseWheelNumbers(options.Numbers);
  if (!parsed.Fault.isEmpty()) {
    Err() << command << ": " << parsed.Fault << '\n' << Qt::flush;
    return false;
  }
  numbers = std::move(parsed.Numbers);
  return true;
}

// The wheel of a file, on the chosen numbers given, else the file's own, else positions
// 1 … v (with the keys and other guarantees its header names): nothing, with the reason said,
// when it is none.
std::optional<TWheelRead> WheelOfFile(const QString& path, TWheelRequest& shape) {
  TWheelRead read = ReadWheelFile(path, TWheelShape{shape.V(), shape.T, shape.M}, shape.Numbers);
  if (read.Wheel && shape.Numbers.empty()) shape.Numbers = read.Numbers;
  if (read.Wheel && shape.Numbers.empty())
    for (int p = 1; p <= read.Wheel->V; ++p) shape.Numbers.push_back(p);
  const QString fault = read.Wheel ? WheelNumbersFault(*read.Wheel, shape.Numbers) : read.Fault;
  if (!fault.isEmpty()) {
    Err() << "lotrix-cli wheel: " << (read.Wheel ? path + u": "_s + fault : fault) << '\n'
          << Qt::flush;
    return std::nullopt;
  }
  return read;
}

// The chosen numbers at the file's key positions, as --keys writes them.
QString KeysText(TTicketMask keys, const iArray& numbers) {
  QStringList texts;
  for (const int32_t p : TicketPositions(keys)) texts << QString::number(At(numbers, p - 1));
  return texts.join(u' ');
}

// verify's check of the wheel read: the guarantees and keys the options give, else those of
// the file's header, else 3 if 3 and none.
int VerifyRead(const QCommandLineParser& parser, const W& options, const TWheelRead& read,
               const iArray& numbers) {
  const bool givenT = parser.isSet(u"guarantee"_s), givenM = parser.isSet(u"if"_s) && options.M > 0;
  TWheel checked = *read.Wheel;
  if (givenT) checked.T = RequestOf(options).T;
  if (givenM || givenT) checked.M = RequestOf(options).M;
  QString fault = WheelShapeFault(checked.V, checked.K, checked.T, checked.M);
  if (fault.isEmpty()) fault = AlsoFault(options, checked.V, checked.K, false);
  // Keys: every ticket holds them, and the check is that of the other numbers' wheel.
  const TWheelKeys keys =
      ParseWheelKeys(parser.isSet(u"keys"_s) ? options.Keys : KeysText(read.Keys, numbers), numbers,
                     checked.K, checked.M);
  if (fault.isEmpty()) fault = keys.Fault.isEmpty() ? KeysMissingFault(checked, keys) : keys.Fault;
  if (!fault.isEmpty()) {
    Err() << "lotrix-cli wheel verify: " << fault << '\n' << Qt::flush;
    return kExitUsage;
  }
  TWheelShown shown{&checked,
                    numbers,
                    VerifyWithKeys(checked, keys.Positions),
                    PrizeTable(checked, options.Drawn > 0 ? options.Drawn : checked.K, 0, nullptr,
                               keys.Positions),
                    {},
                    false,
                    keys.Positions};
  shown.Also =
      VerifyAlsoWithKeys(checked, givenT || givenM ? AlsoOf(options) : read.Also, keys.Positions);
  const bool holds =
      shown.Check.Holds && std::all_of(shown.Also.begin(), shown.Also.end(),
                                       [](const auto& also) { return also.second.Holds; });
  TConsoleHost host;
  WriteWheel(shown, options.Format, host.DecimalSeparator());
  return holds ? kExitOk : kExitInvalidData;
}

int Verify(const QStringList& arguments) {
  W options;
  const TOptions<W> rows = {Numbers(),          Keys(),  Guarantee(),
                            Condition(),        Drawn(), FormatOf({u"text"_s, u"json"_s}, options),
                            LanguageOf(options)};
  QCommandLineParser parser;
  parser.setApplicationDescription(
      TCli::tr("Checks a wheel file (one ticket per line, positions or the chosen numbers) over "
               "every set of M of the\nchosen numbers: exit 0 when the guarantee holds, 1 with "
               "the first set it misses, 2 for bad input.\nThe chosen numbers, the guarantees and "
               "the keys are the file header's unless the options give them\n(a file without a "
               "header: positions 1 .. v, 3 if 3, no keys)."));
  parser.addPositionalArgument(u"FILE"_s, TCli::tr("The wheel file."));
  if (const int code = ParseOptions(parser, arguments, u"lotrix-cli wheel verify FILE"_s, rows);
      code >= 0)
    return code;
  if (ApplyOptions(rows, {parser, nullptr}, options) != kExitOk) return kExitUsage;
  if (parser.positionalArguments().size() != 1) {
    Err() << "lotrix-cli wheel verify: " << TCli::tr("give exactly one FILE (see --help)") << '\n'
          << Qt::flush;
    return kExitUsage;
  }
  TWheelRequest shape;
  if (!ReadNumbersOption(options, u"lotrix-cli wheel verify"_s, shape.Numbers)) return kExitUsage;
  const std::optional<TWheelRead> read = WheelOfFile(parser.positionalArguments().front(), shape);
  if (!read) return kExitUsage;
  return VerifyRead(parser, options, *read, shape.Numbers);
}

// The history's options, each writing into `options`.
TOptions<W> HistoryOptions(W& options) {
  TOption<W> wheelFile = Text(u"wheel"_s, u"WHEEL"_s, TCli::tr("The wheel file."), &W::Wheel);
  wheelFile.Usage = u"--wheel WHEEL"_s;
  TOptions<W> list = {
      wheelFile,
      Numbers(),
      Strict(u"from"_s, u"T1"_s, TCli::tr("The first draw (default: the 100th before the last)."),
             &W::From, {0, kMaxDrawNumber, 0}),
      Strict(u"to"_s, u"T2"_s, TCli::tr("The last draw (default: the last draw)."), &W::To,
             {0, kMaxDrawNumber, 0}),
      Spots<W>(u"wheel history"_s),
      FormatOf({u"text"_s, u"json"_s, u"csv"_s}, options),
      LanguageOf(options)};
  for (TOption<W>& option : SecondOptions<W>(u"wheel history"_s)) list.push_back(option);
  for (TOption<W>& option : MoneyOptionsInto<W>(u"wheel history"_s, options.Money))
    list.push_back(option);
  return list;
}

int History(const QStringList& arguments) {
  W options;
  const TOptions<W> rows = HistoryOptions(options);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      TCli::tr("How the wheel would have done: its tickets on the chosen numbers judged over the "
               "draws T1 .. T2 of\nthe draws file, per draw the best ticket and the tickets at "
               "each match, then a summary."));
  parser.addPositionalArgument(u"DRAWS"_s, TCli::tr("The draws file."));
  if (const int code = ParseOptions(parser, arguments, u"lotrix-cli wheel history DRAWS"_s, rows);
      code >= 0)
    return code;
  if (ApplyOptions(rows, {parser, nullptr, TApply::BeforeLottery}, options) != kExitOk)
    return kExitUsage;
  if (parser.positionalArguments().size() != 1 || options.Wheel.isEmpty()) {
    Err() << TCli::tr(
                 "lotrix-cli wheel history: give the DRAWS file and --wheel WHEEL (see --help)")
          << '\n'
          << Qt::flush;
    return kExitUsage;
  }
  if (options.From > 0 && options.To > 0 && options.From > options.To) {
    Err() << TCli::tr("lotrix-cli wheel history: --from %1 is after --to %2")
                 .arg(options.From)
                 .arg(options.To)
          << '\n'
          << Qt::flush;
    return kExitUsage;
  }
  TWheelRequest shape;
  if (!ReadNumbersOption(options, u"lotrix-cli wheel history"_s, shape.Numbers)) return kExitUsage;
  const std::optional<TWheelRead> read = WheelOfFile(options.Wheel, shape);
  if (!read) return kExitUsage;
  const TWheel* wheel = &*read->Wheel;
  TConsoleHost host;
  const TLoadedLottery loaded = LoadLotteryFile(parser.positionalArguments().front(), host);
  if (!loaded.Valid) {
    Err() << MessagesForTerminal(host.Messages) << Qt::flush;
    return kExitInvalidData;
  }
  if (const QString above = WheelNumbersAboveFault(shape.Numbers, loaded.Lottery.MaxBall);
      !above.isEmpty()) {
    Err() << "lotrix-cli wheel history: " << above << '\n' << Qt::flush;
    return kExitUsage;
  }
  TWheelHistoryRange range;
  const std::optional<iArray2D> tickets =
      HistoryTickets(rows, parser, loaded.Lottery, *wheel, shape.Numbers, options, range);
  if (!tickets) return kExitUsage;
  const TWheelHistory history = WheelHistory(loaded.Lottery, *tickets, wheel->K, wheel->T, range);
  WriteHistory(history, options.Format, host.DecimalSeparator(), {&loaded.Lottery, options.Money});
  return kExitOk;
}

class TWheelCommand : public TCommand {
public:
  QString Name() const override { return u"wheel"_s; }
  QString Summary() const override {
    return TCli::tr("generate, verify or history-check a wheel (see: wheel --help)");
  }
  int Run(const QStringList& arguments) override {
    const QString sub = arguments.size() > 1 ? arguments[1] : QString();
    QStringList own = arguments;
    if (own.size() > 1) own.removeAt(1);
    if (sub == u"generate") return Generate(own);
    if (sub == u"verify") return Verify(own);
    if (sub == u"history") return History(own);
    QTextStream& stream = sub == u"--help" || sub == u"-h" ? Out() : Err();
    stream << TCli::tr(
                  "Usage: lotrix-cli wheel generate|verify|history [options]\n\n"
                  "  generate  make the smallest wheel it can prove\n"
                  "  verify    check a wheel file's guarantee and show its prize table\n"
                  "  history   judge a wheel's tickets over past draws\n\n"
                  "lotrix-cli wheel SUBCOMMAND --help shows its options.\n")
           << Qt::flush;
    return &stream == &Out() ? kExitOk : kExitUsage;
  }
};

}  // namespace

std::unique_ptr<TCommand> MakeWheelCommand() { return std::make_unique<TWheelCommand>(); }
