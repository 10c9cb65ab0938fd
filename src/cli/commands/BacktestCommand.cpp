// lotrix-cli backtest FILE: the forecast's filter chain run "as of" every draw of a range and
// judged against the real draws.
#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

#include "cli/framework/Command.h"
#include "cli/framework/ConsoleHost.h"
#include "cli/framework/ForecastOptions.h"
#include "cli/framework/LotteryLoader.h"
#include "cli/framework/PdfOutput.h"
#include "cli/reports/Report.h"
#include "engine/base/Settings.h"
#include "engine/forecast/Backtest.h"
#include "engine/forecast/ChainTries.h"

using namespace Qt::StringLiterals;

namespace {

QJsonObject DrawJson(const TBacktestDraw& draw) {
  QJsonArray filters;
  for (const int filter : kBacktestFilters) {
    const TFilterCount& count = At(draw.Filters, filter);
    filters.append(QJsonObject{{u"filter"_s, filter},
                               {u"accepted"_s, static_cast<qint64>(count.Accepted)},
                               {u"denied"_s, static_cast<qint64>(count.Denied)}});
  }
  QJsonValue matches;
  if (draw.Matches) {
    QJsonArray counts;
    for (const int32_t count : *draw.Matches) counts.append(count);
    matches = counts;
  }
  return {{u"draw"_s, draw.Draw},
          {u"total"_s, static_cast<qint64>(draw.Total)},
          {u"filtered"_s, static_cast<qint64>(draw.Filtered)},
          {u"hit"_s, draw.Hit},
          {u"rejected_by"_s, draw.Hit ? QJsonValue() : QJsonValue(draw.RejectedBy)},
          {u"matches"_s, matches},
          {u"filters"_s, filters}};
}

QJsonArray MatchLevelsJson(const std::vector<TMatchLevel>& levels) {
  QJsonArray json;
  for (const TMatchLevel& level : levels)
    json.append(QJsonObject{
        {u"at_least"_s, level.AtLeast},
        {u"observed"_s, level.Observed},
        {u"expected"_s, std::isnan(level.Expected) ? QJsonValue() : level.Expected},
        {u"ci95"_s, std::isnan(level.Low) ? QJsonValue() : QJsonArray{level.Low, level.High}}});
  return json;
}

QJsonObject SummaryJson(const TBacktestSummary& s) {
  const TBacktestChance& c = s.Chance;
  QJsonArray filters;
  for (const TBacktestFilterSummary& filter : s.Filters)
    filters.append(QJsonObject{{u"filter"_s, filter.Filter},
                               {u"rejected"_s, filter.Rejected},
                               {u"mean_deny_share"_s, filter.MeanDenyShare}});
  return {{u"draws"_s, s.Draws},
          {u"hits"_s, s.Hits},
          {u"hit_rate"_s, s.HitRate},
          {u"mean_survivors"_s, s.MeanSurvivors},
          {u"mean_kept_share"_s, s.MeanKeptShare},
          {u"lift"_s, s.Lift},
          {u"expected_hits"_s, c.ExpectedHits},
          {u"p_better"_s, c.PBetter},
          {u"p_worse"_s, c.PWorse},
          {u"p_two_sided"_s, c.PTwoSided},
          {u"lift_ci95"_s, QJsonArray{c.LiftLow, c.LiftHigh}},
          {u"tries"_s, c.Tries},
          {u"p_adjusted"_s, c.PAdjusted},
          {u"verdict"_s, VerdictKey(c.Verdict)},
          {u"matches_against_chance"_s, MatchLevelsJson(c.Matches)},
          {u"matches_simulated"_s, c.NullSimulated},
          {u"matches_seed"_s, static_cast<qint64>(kMatchNullSeed)},
          {u"filters"_s, filters}};
}

// The summary after the draws, past an empty line: one "name,value" row per figure.
void WriteCsvSummary(const TBacktestSummary& s) {
  const TBacktestChance& c = s.Chance;
  QTextStream& out = Out();
  out << "\nsummary,value\n"
      << "draws," << s.Draws << "\nhits," << s.Hits << "\nlift," << s.Lift << "\nexpected_hits,"
      << c.ExpectedHits << "\np_better," << c.PBetter << "\np_worse," << c.PWorse
      << "\np_two_sided," << c.PTwoSided << "\nlift_ci95_low," << c.LiftLow << "\nlift_ci95_high,"
      << c.LiftHigh << "\ntries," << c.Tries << "\np_adjusted," << c.PAdjusted << "\nverdict,"
      << VerdictKey(c.Verdict) << '\n'
      << Qt::flush;
}

void WriteCsv(const TBacktestResult& result, int ballsInDraw) {
  QTextStream& out = Out();
  out << "draw,total,filtered,hit,rejected_by";
  for (int k = 0; k <= ballsInDraw; ++k) out << ",matches_" << k;
  for (const int filter : kBacktestFilters) out << ",accepted_" << filter << ",denied_" << filter;
  out << '\n';
  for (const TBacktestDraw& draw : result.Draws) {
    out << draw.Draw << ',' << draw.Total << ',' << draw.Filtered << ',' << (draw.Hit ? 1 : 0)
        << ',';
    if (!draw.Hit) out << draw.RejectedBy;
    for (int k = 0; k <= ballsInDraw; ++k) {
      out << ',';
      if (draw.Matches) out << (*draw.Matches)[static_cast<size_t>(k)];
    }
    for (const int filter : kBacktestFilters) {
      const TFilterCount& count = At(draw.Filters, filter);
      out << ',' << count.Accepted << ',' << count.Denied;
    }
    out << '\n';
  }
  WriteCsvSummary(result.Summary);
}

using P = TBacktestParams;

// What the options set besides the parameters.
struct TBacktestOutput {
  QString Format, Path;
  bool ResetTries = false;
};

TOptions<P> BacktestOptions(TBacktestOutput& out, TFilterArguments& taken) {
  // A draw of the history, 0 (the default range's end) when not given.
  const auto drawOption = [](const QString& name, const QString& valueName, const QString& help,
                             int P::*field) {
    return LotterySpin<P>(name, valueName, help, field, [](const TLottery& lottery) {
      return TSpinBounds{lottery.FirstTira, lottery.NewTira - 1, 0};
    });
  };
  TOptions<P> options = {
      drawOption(u"from"_s, u"T1"_s,
                 TCli::tr("The first draw tested (default: the 100th before the last)."), &P::From),
      drawOption(u"to"_s, u"T2"_s, TCli::tr("The last draw tested (default: the last draw)."),
                 &P::To)};
  for (TOption<P>& option : FilterOptions<P>(taken)) options.push_back(std::move(option));
  TOption<P> format = Choice<P>(u"format"_s, TCli::tr("Output format (default text)."),
                                {u"text"_s, u"json"_s, u"csv"_s, u"svg"_s}, u"text"_s, &out.Format);
  format.Usage = u"[--format text|json|csv | --format svg --output FILE]"_s;
  TOption<P> path =
      Custom<P>(u"output"_s, u"FILE"_s,
                TCli::tr("With --format svg: the chart of the survivors per draw (hits red)."),
                [&out](const TOptionContext& context, P&) {
                  out.Path = context.Parser.value(u"output"_s);
                  if (out.Format != u"svg"_s || context.Parser.isSet(u"output"_s))
                    return int{kExitOk};
                  Err() << TCli::tr("lotrix-cli backtest: --format svg needs --output FILE") << '\n'
                        << Qt::flush;
                  return int{kExitUsage};
                });
  path.Usage = QString();
  options.insert(
      options.end(),
      {Spin(u"threads"_s, u"N"_s, TCli::tr("Threads of the walks (default 0: all cores)."),
            &P::Threads, {0, 1024, 0}),
       Spin(u"tries"_s, u"N"_s,
            TCli::tr("Distinct filter chains tried on this history, this one among them, instead "
                     "of those counted (the chain is counted all the same); the verdict allows "
                     "for them."),
            &P::Tries, {1, 1'000'000, 0}),
       Flag<P>(u"reset-tries"_s,
               TCli::tr("Forget the chains counted on this history before this one is counted."),
               &out.ResetTries),
       format, path});
  return options;
}

// The result as the format asks: csv, json, or the report.
void WriteResult(const TBacktestResult& result, const TLottery& lottery, const QString& format,
                 QChar decimalSeparator) {
  if (format == u"csv") {
    WriteCsv(result, lottery.BallsInDraw);
  } else if (format == u"json") {
    QJsonArray draws;
    for (const TBacktestDraw& draw : result.Draws) draws.append(DrawJson(draw));
    Out() << JsonText({{u"draws"_s, draws}, {u"summary"_s, SummaryJson(result.Summary)}}) << '\n'
          << Qt::flush;
  } else {
    TReportPane pane;
    WriteBacktestReport(result, decimalSeparator, pane);
    WritePane(pane, u"text"_s);
  }
}

class TBacktestCommand : public TCommand {
public:
  QString Name() const override { return u"backtest"_s; }
  QString Summary() const override {
    return TCli::tr("test the forecast filters over a range of past draws");
  }

  int Run(const QStringList& originalArguments) override {
    QStringList arguments = originalArguments;
    P params;
    TFilterArguments taken;
    if (!TakeAnyRanges(u"backtest"_s, arguments, taken)) return kExitUsage;
    TBacktestOutput out;
    TConsoleHost host;
    const TOptions<P> options = BacktestOptions(out, taken);
    const QString description = TCli::tr(
        "For every draw T of the range, runs the forecast of T as \"New\" would (the classes\n"
        "and zones of T, every counter) and compares it with what T drew: the survivors, whether\n"
        "draw T was among them (hit) or the first filter that threw it out (rejected_by, by its\n"
        "statistics number; 0: a ball of T is not available), and how many survivors shared 0, 1,\n"
        "..., K balls with it (matches, counted by the walk). The summary\n"
        "sets the hits against chance: a random selection of as many combinations of the\n"
        "available balls as the chain kept, at every draw. expected_hits is the hits it would\n"
        "have on average; lift = hits / expected_hits, lift_ci95 its 95 % interval (Wilson);\n"
        "p_better = P(hits or more by chance), p_worse = P(hits or fewer), exact\n"
        "(Poisson-binomial); p_adjusted = 2 * (1 - (1 - min(p_better, p_worse))^tries), at most "
        "1,\n"
        "is two-sided and allows for the distinct chains tried on this history (counted in the\n"
        "store the window counts them in; --tries N stands for the count, --reset-tries starts\n"
        "it again). verdict (two-sided at 5 %, 2.5 % a side): better, worse or chance.\n"
        "matches_against_chance sets the survivors' matches against the same survivors facing\n"
        "fair random draws (ci95: null when some draw's survivors were too many to keep; where a\n"
        "draw kept more than 2000, from matches_simulated or more fair draws, seeds matches_seed "
        "and the\n"
        "draw's number).\n"
        "The backtest describes the past: a lift above 1 alone shows nothing, and no verdict says\n"
        "what the next draw will be.\n"
        "A filter's mean deny share is, over the draws, the share of the combinations reaching\n"
        "it that it denied. csv: the draws, an empty line, then \"summary,value\" rows.\n"
        "json: {\"draws\":[{\"draw\",\"total\",\"filtered\",\"hit\",\"rejected_by\",\"matches\","
        "\"filters\":[{\"filter\",\"accepted\",\"denied\"}]}],\"summary\":{\"draws\",\"hits\","
        "\"lift\",\n"
        "\"expected_hits\",\"p_better\",\"p_worse\",\"p_two_sided\",\"lift_ci95\",\"tries\",\"p_"
        "adjusted\",\n"
        "\"verdict\",\"matches_against_chance\":[{\"at_least\",\"observed\",\"expected\",\"ci95\"}]"
        ",\"matches_simulated\",\"matches_seed\",...}}");
    TLoadedLottery loaded;
    if (const std::optional<int> code = ParseAndOpen(u"backtest"_s, description, arguments, options,
                                                     AnyRangeHelp(), host, loaded, params, taken))
      return *code;
    const TLottery& lottery = loaded.Lottery;
    if (OverwriteRefused(out.Path, TFileKind::Text, lottery.Stamp.Path)) return kExitInvalidData;

    // The chains tried on this history, in the store the window counts them in (--tries, when
    // given, stands for the count).
    TSettings settings;
    if (out.ResetTries) ResetChainTries(settings, lottery.Stamp.Path);
    const int counted = RecordChainTry(settings, lottery.Stamp.Path,
                                       ChainKey(params.AvailableBalls, params.Fields));
    if (params.Tries == 0) params.Tries = counted;
    // Said up front: a backtest over a long history runs for hours.
    const auto [from, to] = BacktestRange(lottery, params);
    host.Announce(TCli::tr("backtest: %1 draws, %2 .. %3; chains tried on this history: %4")
                      .arg(CountText(std::max(0, to - from + 1)), QString::number(from),
                           QString::number(to), QString::number(params.Tries)));
    TBacktest backtest(lottery, params);
    backtest.Run(&host);
    host.EndProgress();
    const TBacktestResult& result = backtest.Result();
    if (result.RangeCut)
      Err() << TCli::tr("lotrix-cli backtest: a filter range was cut") << '\n' << Qt::flush;
    if (out.Format == u"svg"_s)
      return WriteChartSvg(BacktestCharts(result), u"backtest"_s, out.Path);
    WriteResult(result, lottery, out.Format, host.DecimalSeparator());
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<TCommand> MakeBacktestCommand() { return std::make_unique<TBacktestCommand>(); }
