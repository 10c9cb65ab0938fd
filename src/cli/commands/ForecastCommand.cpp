// lotrix-cli forecast FILE: the forecast run ("New") and its result pane, as the desktop shows it.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <optional>
#include <utility>

#include "cli/framework/Command.h"
#include "cli/framework/ConsoleHost.h"
#include "cli/framework/ExportFile.h"
#include "cli/framework/ForecastOptions.h"
#include "cli/framework/InputFiles.h"
#include "cli/framework/LotteryLoader.h"
#include "cli/framework/MoneyOptions.h"
#include "cli/framework/PdfOutput.h"
#include "cli/framework/SecondOptions.h"
#include "cli/reports/Report.h"
#include "engine/document/ReportRender.h"
#include "engine/export/Export.h"
#include "engine/forecast/FilterSyntax.h"
#include "engine/forecast/ForecastRun.h"
#include "engine/wheels/SurvivorWheel.h"

using namespace Qt::StringLiterals;

namespace {

QJsonObject FieldJson(const TFilterField& field) {
  return {{u"checked"_s, field.Checked}, {u"text"_s, field.Text}};
}

// The extra keys of --format json: the messages, what was shown, the counters, the fields in
// the form the panel shows after the run and the number of stored rows.
QJsonObject RunJson(const TForecastParams& params, const TForecastState& state,
                    TForecastShown shown, const QStringList& messages) {
  const TMainPrognoz& prognoz = state.MainPrognoz;
  QJsonArray filters;
  for (int i : {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
    const TFilterCount& count = At(prognoz.FiltersStatistics, i);
    filters.append(QJsonObject{{u"filter"_s, i},
                               {u"accepted"_s, static_cast<qint64>(count.Accepted)},
                               {u"denied"_s, static_cast<qint64>(count.Denied)}});
  }
  QJsonArray anyRanges;
  for (size_t i = 0; i < 10; ++i) {
    QJsonObject range = FieldJson(params.Fields.AnyRange[i]);
    range.insert(u"win"_s, params.Fields.AnyRangeWin[i]);
    anyRanges.append(range);
  }
  const TPrognozFields& f = params.Fields;
  const QJsonObject fields{
      {u"available"_s, params.AvailableBalls},      {u"even"_s, FieldJson(f.Chetnie)},
      {u"consecutive"_s, FieldJson(f.Sleepy)},      {u"sum"_s, FieldJson(f.SumBalls)},
      {u"first-last"_s, FieldJson(f.FirstBall)},    {u"hot-cold"_s, FieldJson(f.HotCold)},
      {u"differences"_s, FieldJson(f.Differences)}, {u"any-range"_s, anyRanges}};
  const QString shownText = shown == TForecastShown::All    ? u"all"_s
                            : shown == TForecastShown::Auto ? u"auto"_s
                                                            : u"none"_s;
  QJsonObject json{
      {u"messages"_s, QJsonArray::fromStringList(messages)},
      {u"draw"_s, prognoz.NextTira},
      {u"shown"_s, shownText},
      {u"counters"_s, QJsonObject{{u"total"_s, static_cast<qint64>(prognoz.NumCombTotal)},
                                  {u"filtered"_s, static_cast<qint64>(prognoz.NumCombFiltered)},
                                  {u"filters"_s, filters}}},
      {u"stored"_s, static_cast<qint64>(prognoz.PrognozTable.RowCount())},
      {u"auto"_s, static_cast<qint64>(prognoz.AutoTable.RowCount())},
      {u"fields"_s, fields}};
  if (state.Second.Chosen()) {
    QJsonArray balls;
    for (const int ball : state.Second.Balls) balls.append(ball);
    json.insert(u"second"_s,
                QJsonObject{{u"balls"_s, balls},
                            {u"play"_s, SecondPlayName(state.Second.Play)},
                            {u"tickets"_s, static_cast<qint64>(PlayedCount(
                                               prognoz.ExportTable.RowCount(), state.Second))}});
  }
  return json;
}

// The wheel of the survivors for --format json: its tickets, the members of S they cover, the
// verdict, T, the seconds it took and, with --prizes, their "value".
QJsonObject WheelJson(const TSurvivorWheelResult& wheel, double seconds, const QJsonObject& value) {
  QJsonArray tickets;
  for (const iArray& ticket : wheel.Tickets) {
    QJsonArray balls;
    for (const int ball : ticket) balls.append(ball);
    tickets.append(balls);
  }
  QJsonObject json{{u"tickets"_s, tickets},
                   {u"covered"_s, static_cast<qint64>(wheel.Covered)},
                   {u"survivors"_s, static_cast<qint64>(wheel.Survivors)},
                   {u"verified"_s, wheel.Verified},
                   {u"t"_s, wheel.T},
                   {u"seconds"_s, seconds}};
  if (!value.isEmpty()) json.insert(u"value"_s, value);
  return json;
}

// --wheel T and --seconds S: the survivors' wheel after the forecast, as "wheel generate"
// takes its time.
struct TWheelOptions {
  int T = 0;  // 0: no wheel
  int Seconds = 60;
};

TOptions<TForecastParams> WheelOptions(TWheelOptions& wheel) {
  using P = TForecastParams;
  TOption<P> guarantee = Custom<P>(
      u"wheel"_s, u"T"_s,
      TCli::tr("After the forecast, wheel its survivors: the fewest tickets such that, whichever "
               "survivor is drawn, some ticket holds T of its balls (1..K of the lottery)."),
      [&wheel](const TOptionContext& context, P&) {
        return ReadStrict(context.Parser, u"forecast"_s, u"wheel"_s,
                          {1, context.Lottery->BallsInDraw, 0}, wheel.T)
                   ? kExitOk
                   : kExitUsage;
      });
  guarantee.ReadsLottery = true;
  return {guarantee,
          Custom<P>(u"seconds"_s, u"S"_s,
                    TCli::tr("S: the time the wheel (--wheel) may take, its verification "
                             "included, 1..3600 (default 60)."),
                    [&wheel](const TOptionContext& context, P&) {
                      return ReadStrict(context.Parser, u"forecast"_s, u"seconds"_s, {1, 3600, 60},
                                        wheel.Seconds)
                                 ? kExitOk
                                 : kExitUsage;
                    })};
}

// Wheels the forecast's survivors: the result, its seconds; the refusal said on stderr.
std::pair<TSurvivorWheelResult, double> WheelForecast(const TForecastState& state,
                                                      const TWheelOptions& options,
                                                      TConsoleHost& host) {
  TSurvivorWheelParams params;
  params.T = options.T;
  params.Seconds = options.Seconds;
  const auto start = std::chrono::steady_clock::now();
  TSurvivorWheelResult wheel =
      WheelSurvivors(state.MainPrognoz.PrognozTable, params,
                     [&host](int64_t done, int64_t total) { return host.Progress(done, total); });
  host.EndProgress();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!wheel.Fault.isEmpty()) Err() << "lotrix-cli forecast: " << wheel.Fault << '\n' << Qt::flush;
  return {std::move(wheel), seconds};
}

// --export OUT: the shown table, titled, with the second pool's balls (a workbook or a
// document: as ForecastSheet lays them out; any other name: the tickets played).
int ExportShown(const TForecastState& state, const QString& path, const QString& drawsPath) {
  const TCombinationTable& shown = state.MainPrognoz.ExportTable;
  return ExportSheetToFile(
      ForecastSheet(shown, ForecastTitle(state.MainPrognoz.NextTira), state.Second),
      PlayedCount(shown.RowCount(), state.Second), [&] { return ForecastExportRows(state); }, path,
      state.Second.Chosen() ? shown.RowLength() : 0, drawsPath);
}

QString Description() {
  return TCli::tr(
      "Walks every combination of the available balls, keeps those that pass the ticked\n"
      "filters (a filter option ticks its filter with that text) and prints the result pane:\n"
      "the win statistics, all filtered combinations or the automatic random selection, and\n"
      "the filter statistics. Messages go to stderr (to \"messages\" in json). With --wheel T\n"
      "it then wheels the survivors for \"T if K\" and prints the tickets and the verdict.");
}

// What --help adds after the options: the any-range syntax and the json keys.
QString ExtraHelp() {
  return AnyRangeHelp() +
         TCli::tr(
             "\nIn json the pane's \"lines\" come with \"messages\","
             " \"draw\", \"shown\" (all, auto, none), \"counters\" (total, filtered and per "
             "filter\n"
             "accepted and denied; filter 0 is the common line), \"stored\" and \"auto\" (rows) and"
             " \"fields\"\n(every field as the panel shows it after the run); with --wheel, "
             "\"wheel\""
             " (\"tickets\",\n\"covered\", \"survivors\", \"verified\", \"t\", \"seconds\"); with "
             "--second, \"second\" (\"balls\", \"play\",\n\"tickets\"); with --prizes, \"value\" "
             "(\"cost\", \"expected_won\",\n\"expected_net\", \"ev_per_ticket\", \"currency\") of "
             "the tickets shown.\n\n") +
         JsonContractHelp();
}

class TForecastCommand : public TCommand {
public:
  QString Name() const override { return u"forecast"_s; }
  QString Summary() const override {
    return TCli::tr("run a forecast (\"New\") and print its result pane");
  }

  int Run(const QStringList& originalArguments) override {
    QStringList arguments = originalArguments;
    using P = TForecastParams;
    P params;
    TFilterArguments taken;
    if (!TakeAnyRanges(u"forecast"_s, arguments, taken)) return kExitUsage;

    QString show, exportPath, format;
    TConsoleHost host;
    TWheelOptions wheelOptions;
    TOptions<P> options = {Draw<P>()};
    for (TOption<P>& option : FilterOptions<P>(taken)) options.push_back(std::move(option));
    for (TOption<P>& option : WheelOptions(wheelOptions)) options.push_back(std::move(option));
    for (TOption<P>& option : SecondOptions<P>(u"forecast"_s)) options.push_back(std::move(option));
    TSetMoney money;
    for (TOption<P>& option : MoneyOptionsInto<P>(u"forecast"_s, money))
      options.push_back(std::move(option));
    options.insert(
        options.end(),
        {Spin(u"auto"_s, u"M"_s,
              TCli::tr("M, the size of the automatic selection (%1..%2, default %3)."),
              &P::NumCombiShow, {kNumCombiShowMin, kNumCombiShowMax, kNumCombiShowDefault}),
         Choice<P>(u"show"_s,
                   TCli::tr("all (default; the selection above 1.000.000 rows) or auto."),
                   {u"all"_s, u"auto"_s}, u"all"_s, &show),
         Seed<P>(TCli::tr("Seed of the automatic selection (default: the clock).")),
         Spin(u"threads"_s, u"N"_s, TCli::tr("Threads of the walk (default 0: all cores)."),
              &P::Threads, {0, 1024, 0}),
         Value<P>(
             u"export"_s, u"OUT"_s,
             TCli::tr(
                 "After the run, write the table the showing displayed to OUT as File -> Export "
                 "does (.xlsx a workbook, .docx a document, any other name the clipboard text)."),
             &exportPath),
         Choice<P>(u"format"_s, TCli::tr("Output format (default text)."), kPaneFormats, u"text"_s,
                   &format)});

    TLoadedLottery loaded;
    if (const std::optional<int> code =
            ParseAndOpen(u"forecast"_s, Description(), arguments, options, ExtraHelp(), host,
                         loaded, params, taken))
      return *code;
    const TLottery& lottery = loaded.Lottery;
    // Refused before the walk; ExportToFile checks once more when it writes.
    if (OverwriteRefused(exportPath, TFileKind::Text, lottery.Stamp.Path)) return kExitInvalidData;
    params.AutoOnly = show == u"auto";

    TForecastState state;
    TReportPane pane;
    const TForecastRunResult result = RunForecast(lottery, params, state, pane, host);
    host.EndProgress();
    // The selection's cost and expected value, its tickets as played (second pool's balls too).
    if (result.Shown != TForecastShown::None)
      ShowSetValue(lottery, money,
                   PlayedCount(state.MainPrognoz.ExportTable.RowCount(), state.Second), 0, pane);
    std::optional<std::pair<TSurvivorWheelResult, double>> wheel;
    if (wheelOptions.T > 0 && !result.Cancelled) wheel = WheelForecast(state, wheelOptions, host);
    if (format == u"json") {
      QJsonObject extra = RunJson(params, state, result.Shown, host.Messages);
      if (wheel)
        extra.insert(u"wheel"_s,
                     WheelJson(wheel->first, wheel->second,
                               SetMoneyJson(lottery, money, std::ssize(wheel->first.Tickets), 0)));
      WritePane(pane, u"json"_s, extra);
    } else {
      Err() << MessagesForTerminal(host.Messages) << Qt::flush;
      if (wheel) {
        pane.AddLine(QString());
        WriteSurvivorWheel(wheel->first, wheel->second, pane);
        ShowSetValue(lottery, money, std::ssize(wheel->first.Tickets), 0, pane);
      }
      WritePane(pane, format);
    }
    if (wheel && !wheel->first.Verified) return kExitInvalidData;
    return exportPath.isEmpty() ? kExitOk : ExportShown(state, exportPath, lottery.Stamp.Path);
  }
};

}  // namespace

std::unique_ptr<TCommand> MakeForecastCommand() { return std::make_unique<TForecastCommand>(); }
