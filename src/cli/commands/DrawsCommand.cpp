// lotrix-cli draws FILE: the history in its written form, in draw order or sorted, on the
// terminal or saved to a file through the save the draws panel uses.
#include <QJsonArray>
#include <algorithm>
#include <optional>

#include "cli/framework/Command.h"
#include "cli/framework/LotteryLoader.h"
#include "cli/framework/Options.h"
#include "engine/lottery/DrawDates.h"
#include "engine/lottery/DrawFind.h"
#include "engine/lottery/SecondPool.h"

using namespace Qt::StringLiterals;

namespace {

// Rows written per piece: a 2,000,000-draw history is never held as one text.
constexpr size_t kRowsPerPiece = 65536;

// The json array of balls[from, to), sorted on demand.
QString BallsJson(iArray::const_iterator from, iArray::const_iterator to, TBallOrder order) {
  iArray balls(from, to);
  if (order == TBallOrder::Sorted) std::sort(balls.begin(), balls.end());
  QString text(1, u'[');
  for (size_t b = 0; b < balls.size(); ++b)
    text += (b > 0 ? u","_s : QString()) + QString::number(balls[b]);
  return text + u']';
}

// {"draws":[{"draw":N,"balls":[...]},...]} (with a second pool also "second":[...], with the
// draw's date when the history keeps it "date":"yyyy-MM-dd"), written a piece of rows at a time.
void WriteDrawsJson(const iArray2D& table, TBallOrder order, int mainBalls,
                    const TDrawDates& dates) {
  QString piece = u"{\"draws\":["_s;
  size_t written = 0;
  for (const iArray& row : table) {
    if (row.empty()) continue;
    const auto cut = row.begin() + 1 +
                     (mainBalls > 0 ? std::min<std::ptrdiff_t>(mainBalls, std::ssize(row) - 1)
                                    : std::ssize(row) - 1);
    if (written++ > 0) piece += u',';
    piece += u"{\"draw\":"_s + QString::number(row[0]) + u",\"balls\":"_s +
             BallsJson(row.begin() + 1, cut, order);
    if (mainBalls > 0) piece += u",\"second\":"_s + BallsJson(cut, row.end(), order);
    if (const auto date = dates.find(row[0]); date != dates.end())
      piece += u",\"date\":\""_s + date->second.toString(Qt::ISODate) + u'"';
    piece += u'}';
    if (written % kRowsPerPiece == 0) {
      Out() << piece;
      piece.clear();
    }
  }
  Out() << piece << "]}\n" << Qt::flush;
}

QString Description() {
  return TCli::tr(
      "Prints every draw: the draw number right-aligned in 5 characters, 3 spaces, then each\n"
      "ball right-aligned in 4. With --sorted the balls of each draw are in ascending order.\n"
      "With --save OUT the history (in draw order; lines ended by LF when FILE's are, else by\n"
      "CR LF) is checked and written to OUT as the draws panel's Save writes it: OUT is\n"
      "replaced only when every byte is written, never beyond the 128 MB a draws file may\n"
      "hold, and a refused or failed save exits 1 with the message on stderr.\n"
      "A game of two pools (\"5x69+1x26 powerball.txt\") writes \"   +\" before the second\n"
      "pool's balls.\n"
      "json: {\"draws\":[{\"draw\":1,\"balls\":[19,24,27,35,18]},...]} (with a second pool\n"
      "also \"second\":[9]; with the draw's date, where an import or an update kept it\n"
      "beside the history, \"date\":\"2024-08-27\"); with --save\n"
      "{\"written\":true,\"messages\":[...]}, the messages there instead of on stderr.\n"
      "With --find \"3 14 22\" only the draws holding all those balls (\"3 14 22 + 9\" with\n"
      "the second pool's); when none does, stderr says so and the exit status is 0.");
}

// The written form, a piece of rows at a time.
void WriteDrawsText(const iArray2D& table, TBallOrder order, int mainBalls) {
  QString piece;
  for (size_t first = 0; first < table.size(); first += kRowsPerPiece) {
    piece.clear();
    AppendDraws(piece, table, first, first + kRowsPerPiece, order, u"\n", mainBalls);
    Out() << piece;
  }
  Out().flush();
}

// The rows (as the file holds them: `joined`, or the lottery's own of one pool) of the draws
// holding every ball of --find; none, said on stderr, for balls refused. No draw is said too.
std::optional<iArray2D> Found(const TLottery& lottery, const QString& text,
                              const iArray2D& joined) {
  const TDrawFindRead read = ReadDrawFind(text, lottery);
  if (!read.Fault.isEmpty()) {
    Err() << TCli::tr("lotrix-cli draws: --find: %1").arg(read.Fault) << '\n' << Qt::flush;
    return std::nullopt;
  }
  const iArray2D& rows = lottery.Second.Has() ? joined : lottery.Tirazhi;
  iArray2D found;
  for (const int64_t row : DrawsHolding(lottery, read.Find)) found.push_back(At(rows, row));
  if (found.empty())
    Err() << TCli::tr("No draw holds %1.").arg(text.simplified()) << '\n' << Qt::flush;
  return found;
}

class TDrawsCommand : public TCommand {
public:
  QString Name() const override { return u"draws"_s; }
  QString Summary() const override {
    return TCli::tr("print the history as the draws panel shows it, or save it");
  }

  int Run(const QStringList& arguments) override {
    QCommandLineParser parser;
    parser.setApplicationDescription(Description());
    parser.addPositionalArgument(u"FILE"_s, TCli::tr("The draws file."));
    QString save, format, find;
    bool sorted = false;
    struct TNone {
    } none;
    const TOptions<TNone> options = {
        Flag<TNone>(u"sorted"_s, TCli::tr("Balls of each draw in ascending order."), &sorted),
        Value<TNone>(u"save"_s, u"OUT"_s,
                     TCli::tr("Write the history to OUT instead of printing it."), &save),
        Value<TNone>(
            u"find"_s, u"BALLS"_s,
            TCli::tr("Only the draws holding all these balls (\"3 14 22\", \"3 14 + 9\")."), &find),
        Choice<TNone>(u"format"_s, TCli::tr("Output: text (default) or json."),
                      {u"text"_s, u"json"_s}, u"text"_s, &format)};
    if (int code = ParseOptions(parser, arguments, u"lotrix-cli draws FILE"_s, options); code >= 0)
      return code;
    if (parser.positionalArguments().size() != 1) {
      Err() << TCli::tr("lotrix-cli draws: give exactly one FILE (see --help)") << '\n'
            << Qt::flush;
      return kExitUsage;
    }
    if (parser.isSet(u"save"_s) && (parser.isSet(u"sorted"_s) || parser.isSet(u"find"_s))) {
      Err() << TCli::tr(
                   "lotrix-cli draws: --save writes the whole history in draw order; drop "
                   "--sorted and --find")
            << '\n'
            << Qt::flush;
      return kExitUsage;
    }
    if (ApplyOptions(options, {parser, nullptr}, none) != kExitOk) return kExitUsage;
    TConsoleHost host;
    TLoadedLottery loaded = LoadLotteryFile(parser.positionalArguments().front(), host);
    if (!loaded.Valid) {
      Err() << MessagesForTerminal(host.Messages) << Qt::flush;
      return kExitInvalidData;
    }
    // Both pools joined as the file holds them; one pool as it is, without a copy.
    iArray2D joined = loaded.Lottery.Second.Has() ? FileRows(loaded.Lottery) : iArray2D{};
    if (parser.isSet(u"find"_s)) {
      const std::optional<iArray2D> found = Found(loaded.Lottery, find, joined);
      if (!found) return kExitUsage;
      joined = *found;
    }
    const iArray2D& table =
        loaded.Lottery.Second.Has() || parser.isSet(u"find"_s) ? joined : loaded.Lottery.Tirazhi;
    const int mainBalls = WrittenMainBalls(loaded.Lottery);
    if (parser.isSet(u"save"_s)) {
      const bool written =
          SaveDraws(loaded.Lottery, ShowDraws(table, TBallOrder::AsDrawn, mainBalls), save, host) ==
          TSaveOutcome::Saved;
      if (format == u"json")
        Out() << JsonText({{u"written"_s, written},
                           {u"messages"_s, QJsonArray::fromStringList(host.Messages)}})
              << '\n'
              << Qt::flush;
      else if (!written || !QuietRun())  // the notice of success is chatter
        Err() << MessagesForTerminal(host.Messages) << Qt::flush;
      return written ? kExitOk : kExitInvalidData;
    }
    const TBallOrder order = sorted ? TBallOrder::Sorted : TBallOrder::AsDrawn;
    if (format == u"json")
      WriteDrawsJson(table, order, mainBalls, ReadDrawDates(parser.positionalArguments().front()));
    else
      WriteDrawsText(table, order, mainBalls);
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<TCommand> MakeDrawsCommand() { return std::make_unique<TDrawsCommand>(); }
