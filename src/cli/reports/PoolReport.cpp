// lotrix-cli report pool / deviation: the random number generator's report, or your own
// tickets judged the same way, and the deviation of a typed series.
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

#include "cli/framework/Command.h"
#include "cli/framework/InputFiles.h"
#include "cli/reports/Report.h"
#include "engine/base/NumbersInText.h"
#include "engine/stats/Statistic.h"
#include "engine/tools/Tickets.h"

using namespace Qt::StringLiterals;

namespace {

using TPool = TPoolParams;

// --tickets FILE: the user's own tickets (with a second pool, "3 7 19 22 31 + 9" a line),
// checked once --spots is known (CheckPool). (--pool chooses the pool of a two-pool game, as
// in every report.)
int ReadTicketsFile(const TOptionContext& context, TPool& params) {
  const QCommandLineParser& parser = context.Parser;
  if (!parser.isSet(u"tickets"_s)) return kExitOk;
  if (!context.Lottery->Second.Has()) {
    std::optional<iArray2D> rows = ReadRowsFile(parser.value(u"tickets"_s));
    if (!rows) return kExitInvalidData;
    params.Tickets = TTickets{std::move(*rows), {}};
    return kExitOk;
  }
  const std::optional<QString> text = ReadTextFile(parser.value(u"tickets"_s));
  if (!text) return kExitInvalidData;
  params.Tickets = ReadTickets(*text, *context.Lottery).Tickets;
  return kExitOk;
}

// The tickets against the lottery and the spots; a seed of its own, so that the json's wins
// are those of the pool printed.
int CheckPool(const TOptionContext& context, TPool& params) {
  const QCommandLineParser& parser = context.Parser;
  if (parser.isSet(u"spots"_s) && parser.isSet(u"range-size"_s)) {
    Err() << TCli::tr("lotrix-cli report pool: --spots and --range-size exclude each other") << '\n'
          << Qt::flush;
    return kExitUsage;
  }
  if (params.Tickets)
    if (const QString refused = TicketsFault(*params.Tickets, *context.Lottery, params.Spots);
        !refused.isEmpty()) {
      Err() << "lotrix-cli: " << parser.value(u"tickets"_s) << ": " << refused << '\n' << Qt::flush;
      return kExitInvalidData;
    }
  if (!params.Seed) params.Seed = QRandomGenerator::system()->generate64();
  return kExitOk;
}

// {"wins": the Win of each range, "fields": {"available": the rewritten field}}; with a second
// pool "second_wins" and "matches" ("3 + 1"); with spots "expected": tickets with 0 … k hits
// under chance.
QJsonObject PoolJson(const TPool& p, const TLottery* lottery) {
  QJsonArray wins, secondWins, matches, expected;
  if (const std::optional<TmyPool> pool = MakePool(*lottery, p)) {
    for (const TRandomRange& range : pool->Ranges) {
      wins.append(range.Win);
      secondWins.append(range.SecondWin);
      matches.append(
          QString(QString::number(range.Win) + u" + "_s + QString::number(range.SecondWin)));
    }
    for (const double chance : PoolHitChances(*lottery, p, *pool))
      expected.append(chance * static_cast<double>(pool->Ranges.size()));
  }
  QString available;
  AvailableBalls(p.AvailableBalls, lottery->MaxBall, &available);
  QJsonObject json{{u"wins"_s, wins}, {u"fields"_s, QJsonObject{{u"available"_s, available}}}};
  if (lottery->Second.Has()) {
    json[u"second_wins"_s] = secondWins;
    json[u"matches"_s] = matches;
  }
  if (p.Spots > 0) json[u"expected"_s] = expected;
  return json;
}

const auto pool = Declare<TPool>([] {
  using P = TPool;
  return TReportDeclaration<P>{
      .Options = {Draw<P>(),
                  Spin(u"range-size"_s, u"R"_s, TCli::tr("R: balls per range"), &P::RangeSize,
                       {kRangeSizeMin, kRangeSizeMax, kRangeSizeDefault}),
                  Spin(u"pool-size"_s, u"P"_s, TCli::tr("P: ranges in the pool"), &P::PoolSize,
                       {kPoolSizeMin, kPoolSizeMax, kPoolSizeDefault}),
                  Text(u"available"_s, u"LIST"_s,
                       TCli::tr("The balls the ranges are drawn from (default: all)."),
                       &P::AvailableBalls),
                  Spots<P>(u"report pool"_s),
                  Custom<P>(
                      u"tickets"_s, u"FILE"_s,
                      TCli::tr("Judge your own tickets instead of a random fill: one ticket per "
                               "line of FILE (\"-\": standard input) that holds numbers, its "
                               "distinct balls of the lottery kept; in a game of two pools the "
                               "main balls, a \"+\" and the second pool's (\"3 7 19 22 31 + "
                               "9\"), a ticket without them refused; with --spots k, every "
                               "ticket of k balls."),
                      &ReadTicketsFile),
                  Seed<P>(TCli::tr("Seed of the random fill (default: the clock)."))},
      .Details = TCli::tr(
          "Each range's Win is how many of its balls draw T holds. Its bonus comes from the "
          "bonus table of draw T: over the W = round(10 N / K) draws T-1 .. T-W (newest first, "
          "a draw outside the table counting 0), Even = [v, c0, c1, .., cK] where v is the "
          "newest draw's even count and cn how often a draw with v even balls was followed, by "
          "the next newer draw, by one with n even balls (the Markov row of the newest value); "
          "Consecutive is the same for the pairs of neighbouring balls. The bonus adds, over "
          "every K-ball part of the range with e even balls and s neighbouring pairs, "
          "c_e of Even + c_s of Consecutive (the parts are counted, not walked). The deviation "
          "is that of the series: for every available ball, the number of ranges holding it, "
          "sorted ascending. In a game of two pools each range also holds K2 random balls of "
          "the second pool and its win is counted in each pool, written \"3 + 1\" (main + "
          "second). With --spots k the ranges are keno tickets of k balls, and the tickets with "
          "0 … k hits are set beside the count expected were each ticket a random k of the "
          "available balls (of all N for your own tickets): the hypergeometric law."),
      .Check = &CheckPool,
      .Extra = &PoolJson};
});

// {"deviation": x, "text": its text}
QJsonObject DeviationJson(const TDeviationParams& p, const TLottery*) {
  const iArray series = ExtractNumbers(p.SeriesText);
  return {{u"deviation"_s, Deviation(series)},
          {u"text"_s, DeviationText(series, p.DecimalSeparator)}};
}

const auto deviation = Declare<TDeviationParams>([] {
  using P = TDeviationParams;
  TOption<P> series =
      Text(u"series-text"_s, u"TEXT"_s,
           TCli::tr("The series as typed: every run of digits is one value. The "
                    "deviation is the sum of its first tenth over the sum of its last "
                    "tenth."),
           &P::SeriesText);
  series.Usage = u"--series-text TEXT"_s;
  return TReportDeclaration<P>{
      .Options = {series},
      .Details =
          TCli::tr("The pool report's deviation is this of its series: for every available ball, "
                   "the number of ranges holding it, sorted ascending."),
      .Check = Required<P>(u"series-text"_s, u"TEXT"_s),
      .Extra = &DeviationJson};
});

}  // namespace
