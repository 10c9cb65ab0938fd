#pragma once
// What `forecast` and `backtest` share: the forecast panel's fields as options (the available
// balls, the six filters, an option ticking its filter with that text, the repeatable
// "--any-range I TEXT WINTEXT", and the filter set files --filters and --save-filters), and the
// opening of a lottery the forecast is offered for.

#include <QCommandLineParser>
#include <QStringList>
#include <optional>
#include <vector>

#include "cli/framework/LotteryLoader.h"
#include "cli/framework/Options.h"
#include "engine/forecast/FilterSet.h"
#include "engine/forecast/Prognoz.h"

// The help of --any-range, which the parser does not list (it takes three values).
QString AnyRangeHelp();

// One "--any-range I TEXT WINTEXT".
struct TAnyRangeArgument {
  int Index = 0;
  QString Text, Win;
};

// What the filter options read besides the record: the any-ranges, taken apart before the
// parser so that they apply after --filters as every other option does, and the filter sets.
struct TFilterArguments {
  std::vector<TAnyRangeArgument> AnyRanges;
  QString SetName;   // of the set --filters read
  QString SavePath;  // --save-filters
};

// Takes every "--any-range I TEXT WINTEXT" out of the arguments (the parser knows options of
// one value only). False, with the reason on stderr, for a malformed one.
bool TakeAnyRanges(const QString& command, QStringList& arguments, TFilterArguments& taken);

// --filters FILE: the set's available balls and fields, and its name into `taken`. kExitOk,
// or kExitInvalidData with the reason on stderr.
int ReadFilterSetOption(const QString& path, TFilterArguments& taken, QString& availableBalls,
                        TPrognozFields& fields);
// The taken any-ranges into the fields, each ticking its filter.
void ApplyAnyRanges(const TFilterArguments& taken, TPrognozFields& fields);
// Writes the set the options made to --save-filters, when given: kExitOk, or kExitInvalidData
// with the reason on stderr.
// drawsPath: the history in use, never replaced (OverwriteRefused).
int SaveFilterSet(const TFilterArguments& taken, const QString& availableBalls,
                  const TPrognozFields& fields, const QString& drawsPath);

// A ticked filter field that is no number list (ForecastRun.h): kExitUsage, said on stderr as
// "lotrix-cli COMMAND: --sum: …" (the option that gives the field, or the filter set's key);
// else kExitOk.
int CheckFilterFields(const QString& command, const TPrognozFields& fields);

// Available balls that are not balls of the game (AvailableBallsFault.h): kExitUsage, said on
// stderr as "lotrix-cli COMMAND: --available: …"; else kExitOk.
int CheckAvailableBalls(const QString& command, const QString& text, const TLottery& lottery);

// The filter options, the same for every record with the panel's Fields and AvailableBalls:
// --filters (read first, so that every other option given overrides its field), --available,
// the six filters (each ticks its filter with its text), --any-range (taken apart by
// TakeAnyRanges; its help is AnyRangeHelp()) and --save-filters.
struct TFilterOptionDef {
  const char16_t* Name;
  const char* Help;  // translated in context "TCli"
  TFilterField TPrognozFields::*Field;
};
extern const TFilterOptionDef kFilterOptions[6];

template <typename TRecord>
TOptions<TRecord> FilterOptions(TFilterArguments& taken) {
  TOptions<TRecord> options = {
      Custom<TRecord>(
          QStringLiteral("filters"), QStringLiteral("FILE"),
          TCli::tr("A filter set (JSON) giving the available balls and every filter field; the "
                   "options given override its fields."),
          [&taken](const TOptionContext& context, TRecord& record) {
            const QString name = QStringLiteral("filters");
            return context.Parser.isSet(name)
                       ? ReadFilterSetOption(context.Parser.value(name), taken,
                                             record.AvailableBalls, record.Fields)
                       : int{kExitOk};
          }),
      Custom<TRecord>(
          QStringLiteral("available"), QStringLiteral("LIST"),
          TCli::tr("The available balls, listed one by one (\"3 7 12\"; default: all)."),
          [](const TOptionContext& context, TRecord& record) {
            if (context.Parser.isSet(QStringLiteral("available")))
              record.AvailableBalls = context.Parser.value(QStringLiteral("available"));
            return int{kExitOk};
          })};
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
                            QString(),
                            [&taken](const TOptionContext&, TRecord& record) {
                              ApplyAnyRanges(taken, record.Fields);
                              return int{kExitOk};
                            },
                            QStringLiteral("[--any-range I TEXT WINTEXT]...")};
  anyRange.ParsedApart = true;
  options.push_back(anyRange);
  options.push_back(
      Value<TRecord>(QStringLiteral("save-filters"), QStringLiteral("FILE"),
                     TCli::tr("Write the filter set these options make to FILE (JSON), then run."),
                     &taken.SavePath));
  return options;
}

// Opens the draws file into `loaded`: 0, or 1 with the reason on stderr for a file that does
// not load or a lottery of 100,000,000 combinations or more (the desktop offers no forecast).
int LoadForecastLottery(const QString& command, const QString& path, TConsoleHost& host,
                        TLoadedLottery& loaded);

// What forecast and backtest do first: parse the arguments with the options (the usage line
// "lotrix-cli COMMAND FILE …"), check the options that need no lottery, open the one FILE (a
// lottery the forecast is offered for, in the language an option has installed by then) and
// read the options that need it, then write the filter set --save-filters asks for. Nothing to
// go on, or the exit code (kExitOk after --help).
template <typename TRecord>
std::optional<int> ParseAndOpen(const QString& command, const QString& description,
                                QStringList arguments, const TOptions<TRecord>& options,
                                const QString& extraHelp, TConsoleHost& host,
                                TLoadedLottery& loaded, TRecord& record,
                                const TFilterArguments& taken) {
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
  if (const int code =
          ApplyOptions(options, {parser, nullptr, TApply::BeforeLottery, command}, record);
      code != kExitOk)
    return code;
  if (const int code = CheckFilterFields(command, record.Fields); code != kExitOk) return code;
  host.Task = command;
  if (const int code =
          LoadForecastLottery(command, parser.positionalArguments().front(), host, loaded);
      code != kExitOk)
    return code;
  if (ApplyOptions(options, {parser, &loaded.Lottery, TApply::WithLottery, command}, record) !=
      kExitOk)
    return kExitUsage;
  if (const int code = CheckAvailableBalls(command, record.AvailableBalls, loaded.Lottery);
      code != kExitOk)
    return code;
  if (const int code =
          SaveFilterSet(taken, record.AvailableBalls, record.Fields, loaded.Lottery.Stamp.Path);
      code != kExitOk)
    return code;
  return std::nullopt;
}
