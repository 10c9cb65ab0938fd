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

using namespace Qt::StringLiterals;

namespace {

using TPool = TPoolParams;

// --tickets FILE: the user's own tickets, each ball within the lottery (--pool chooses the
// pool of a two-pool game, as in every report).
int ReadTickets(const TOptionContext& context, TPool& params) {
  const QCommandLineParser& parser = context.Parser;
  if (!parser.isSet(u"tickets"_s)) return kExitOk;
  params.Tickets = ReadRowsFile(parser.value(u"tickets"_s));
  if (!params.Tickets) return kExitInvalidData;
  if (const QString refused =
          TicketOutsideLotteryMessage(*params.Tickets, context.Lottery->MaxBall);
      !refused.isEmpty()) {
    Err() << "lotrix-cli: " << parser.value(u"tickets"_s) << ": " << refused << '\n' << Qt::flush;
    return kExitInvalidData;
  }
  return kExitOk;
}

// A seed of its own, so that the json's wins are those of the pool printed.
int SeedTheFill(const TOptionContext&, TPool& params) {
  if (!params.Seed) params.Seed = QRandomGenerator::system()->generate64();
  return kExitOk;
}

// {"wins": the Win of each range, "fields": {"available": the rewritten field}}
QJsonObject PoolJson(const TPool& p, const TLottery* lottery) {
  QJsonArray wins;
  if (const std::optional<TmyPool> pool = MakePool(*lottery, p))
    for (const int32_t win : pool->WinFrequency) wins.append(win);
  QString available;
  AvailableBalls(p.AvailableBalls, lottery->MaxBall, &available);
  return {{u"wins"_s, wins}, {u"fields"_s, QJsonObject{{u"available"_s, available}}}};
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
                  Custom<P>(
                      u"tickets"_s, u"FILE"_s,
                      TCli::tr("Judge your own tickets instead of a random fill: one ticket per "
                               "line of FILE (\"-\": standard input) that holds numbers, its "
                               "distinct balls of the lottery kept."),
                      &ReadTickets),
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
          "sorted ascending."),
      .Check = &SeedTheFill,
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
