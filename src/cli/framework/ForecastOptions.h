#pragma once
// What `forecast` and `backtest` share: the forecast panel's fields as options (the available
// balls, the six filters, an option ticking its filter with that text, and the repeatable
// "--any-range I TEXT WINTEXT"), and the opening of a lottery the forecast is offered for.

#include <QCommandLineParser>
#include <QStringList>
#include <optional>

#include "cli/framework/LotteryLoader.h"
#include "cli/framework/Options.h"
#include "engine/forecast/Prognoz.h"

// The help of --any-range, which the parser does not list (it takes three values).
QString AnyRangeHelp();

// Takes every "--any-range I TEXT WINTEXT" out of the arguments (the parser knows options of
// one value only) into the fields. False, with the reason on stderr, for a malformed one.
bool TakeAnyRanges(const QString& command, QStringList& arguments, TPrognozFields& fields);

// The filter options, the same for every record with the panel's Fields and AvailableBalls:
// --available, the six filters (each ticks its filter with its text) and --any-range (taken
// apart by TakeAnyRanges; its help is AnyRangeHelp()).
struct TFilterOptionDef {
  const char16_t* Name;
  const char* Help;  // translated in context "TCli"
  TFilterField TPrognozFields::*Field;
};
extern const TFilterOptionDef kFilterOptions[6];

template <typename TRecord>
TOptions<TRecord> FilterOptions() {
  TOptions<TRecord> options = {Text(QStringLiteral("available"), QStringLiteral("LIST"),
                                    TCli::tr("The available balls (default: all)."),
                                    &TRecord::AvailableBalls)};
  for (const TFilterOptionDef& def : kFilterOptions) {
    const QString name = QString::fromUtf16(def.Name);
    options.push_back(
        Custom<TRecord>(name, QStringLiteral("TEXT"), TCli::tr(def.Help),
                        [name, field = def.Field](const TOptionContext& context, TRecord& record) {
                          if (context.Parser.isSet(name))
                            record.Fields.*field = {true, context.Parser.value(name)};
                          return int{kExitOk};
                        }));
  }
  TOption<TRecord> anyRange{QStringLiteral("any-range"), QStringLiteral("I TEXT WINTEXT"),
                            QString(), [](const TOptionContext&, TRecord&) { return int{kExitOk}; },
                            QStringLiteral("[--any-range I TEXT WINTEXT]...")};
  anyRange.ParsedApart = true;
  options.push_back(anyRange);
  return options;
}

// Opens the draws file into `loaded`: 0, or 1 with the reason on stderr for a file that does
// not load or a lottery of 100,000,000 combinations or more (the desktop offers no forecast).
int LoadForecastLottery(const QString& command, const QString& path, TConsoleHost& host,
                        TLoadedLottery& loaded);

// What forecast and backtest do first: parse the arguments with the options (the usage line
// "lotrix-cli COMMAND FILE …"), check the options that need no lottery, open the one FILE (a
// lottery the forecast is offered for, in the language an option has installed by then) and
// read the options that need it. Nothing to go on, or the exit code (kExitOk after --help).
template <typename TRecord>
std::optional<int> ParseAndOpen(const QString& command, const QString& description,
                                QStringList arguments, const TOptions<TRecord>& options,
                                const QString& extraHelp, TConsoleHost& host,
                                TLoadedLottery& loaded, TRecord& record) {
  QCommandLineParser parser;
  parser.setApplicationDescription(description);
  parser.addPositionalArgument(QStringLiteral("FILE"), TCli::tr("The draws file."));
  if (const int code = ParseOptions(
          parser, arguments, QStringLiteral("lotrix-cli ") + command + QStringLiteral(" FILE"),
          options, extraHelp);
      code >= 0)
    return code;
  if (parser.positionalArguments().size() != 1) {
    Err() << TCli::tr("lotrix-cli %1: give exactly one FILE (see --help)").arg(command) << '\n'
          << Qt::flush;
    return kExitUsage;
  }
  if (ApplyOptions(options, {parser, nullptr, TApply::BeforeLottery}, record) != kExitOk)
    return kExitUsage;
  host.Task = command;
  if (const int code =
          LoadForecastLottery(command, parser.positionalArguments().front(), host, loaded);
      code != kExitOk)
    return code;
  if (ApplyOptions(options, {parser, &loaded.Lottery, TApply::WithLottery}, record) != kExitOk)
    return kExitUsage;
  return std::nullopt;
}
