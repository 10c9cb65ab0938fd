// lotrix-cli backtest FILE: the forecast's filter chain run "as of" every draw of a range and
// judged against the real draws.
#include <QJsonArray>
#include <QJsonObject>

#include "cli/framework/Command.h"
#include "cli/framework/ConsoleHost.h"
#include "cli/framework/ForecastOptions.h"
#include "cli/framework/LotteryLoader.h"
#include "cli/framework/PdfOutput.h"
#include "cli/reports/Report.h"
#include "engine/forecast/Backtest.h"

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

QJsonObject SummaryJson(const TBacktestSummary& s) {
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
          {u"filters"_s, filters}};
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
  out << Qt::flush;
}

using P = TBacktestParams;

// What the options set besides the parameters.
struct TBacktestOutput {
  QString Format, Path;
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
  options.insert(options.end(), {Spin(u"threads"_s, u"N"_s,
                                      TCli::tr("Threads of the walks (default 0: all cores)."),
                                      &P::Threads, {0, 1024, 0}),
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
        "..., K balls with it (matches, counted by the walk; no rows are kept). The summary's\n"
        "lift is the hit rate over the mean kept share: above 1 the chain keeps the real draw\n"
        "more often than a random selection of the same size would. A filter's mean deny share\n"
        "is, over the draws, the share of the combinations reaching it that it denied.\n"
        "json: {\"draws\":[{\"draw\",\"total\",\"filtered\",\"hit\",\"rejected_by\",\"matches\","
        "\"filters\":[{\"filter\",\"accepted\",\"denied\"}]}],\"summary\":{...}}");
    TLoadedLottery loaded;
    if (const std::optional<int> code = ParseAndOpen(u"backtest"_s, description, arguments, options,
                                                     AnyRangeHelp(), host, loaded, params, taken))
      return *code;
    const TLottery& lottery = loaded.Lottery;

    // Said up front: a backtest over a long history runs for hours.
    const auto [from, to] = BacktestRange(lottery, params);
    host.Announce(TCli::tr("backtest: %1 draws, %2 .. %3")
                      .arg(CountText(std::max(0, to - from + 1)), QString::number(from),
                           QString::number(to)));
    TBacktest backtest(lottery, params);
    backtest.Run(&host);
    host.EndProgress();
    const TBacktestResult& result = backtest.Result();
    if (result.RangeCut)
      Err() << TCli::tr("lotrix-cli backtest: a filter range was cut") << '\n' << Qt::flush;
    if (out.Format == u"svg"_s)
      return WriteChartSvg(TCharts{BacktestChart(result)}, u"backtest"_s, out.Path);
    WriteResult(result, lottery, out.Format, host.DecimalSeparator());
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<TCommand> MakeBacktestCommand() { return std::make_unique<TBacktestCommand>(); }
