#pragma once
// Options as data: every option of a command is one row (its name, the name of its value, its
// help, and what it does to the command's record), and the usage line, the parser's set-up,
// the reading with its bounds and messages, and --help all come from the rows.
//
//   Spin(u"history"_s, u"H"_s, TCli::tr("H: the history length"), &TSkipsParams::History,
//        {kSkipsHistoryMin, kSkipsHistoryMax, kSkipsHistoryDefault})
// reads --history H into the record, refuses a value outside the panel's spin edit's bounds
// (exit 2), and shows "--history <H>  H: the history length, 1..9999 (default 100)." in --help.

#include <QCommandLineParser>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "cli/framework/Command.h"
#include "cli/framework/CommonOptions.h"
#include "cli/framework/LotteryLoader.h"
#include "engine/lottery/Lottery.h"
#include "engine/lottery/Spots.h"

// Which options ApplyOptions reads: a command checks the others before it opens the draws
// file, and those that read the lottery after.
enum class TApply { All, BeforeLottery, WithLottery };

// What an option may read besides its own value.
struct TOptionContext {
  const QCommandLineParser& Parser;
  const TLottery* Lottery;  // null for a command that opens no draws file
  TApply Which = TApply::All;
  QString Command;  // "report odds", as its messages name it ("lotrix-cli report odds: …")
};

template <typename TRecord>
struct TOption {
  QString Name;       // "history": given as --history
  QString ValueName;  // "H"; empty for a switch
  QString Help;       // as --help shows it
  // Reads the option (or its default when it is not given) into the record: kExitOk, or the
  // exit code of a bad value, said on stderr.
  std::function<int(const TOptionContext&, TRecord&)> Apply;
  // In the usage line: nullopt gives "[--name VALUE]"; a text stands as it is; "" leaves the
  // option out (its neighbour's text names it).
  std::optional<QString> Usage = std::nullopt;
  bool Hidden = false;        // an earlier spelling: read, but in neither --help nor the usage
  bool ReadsLottery = false;  // its bounds or its default come from the lottery
  bool ParsedApart = false;   // of several values: taken out of the arguments before the parser

  QString UsageText() const {
    if (Usage) return *Usage;
    return QStringLiteral("[--") + Name +
           (ValueName.isEmpty() ? QString() : QChar(u' ') + ValueName) + QChar(u']');
  }
  QCommandLineOption ParserOption() const {
    QCommandLineOption option(Name, Help, ValueName);
    if (Hidden) option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
  }
};

template <typename TRecord>
using TOptions = std::vector<TOption<TRecord>>;

// The usage line of the options, in their order.
template <typename TRecord>
QString UsageOf(const TOptions<TRecord>& options) {
  QStringList parts;
  for (const TOption<TRecord>& option : options)
    if (!option.Hidden && !option.UsageText().isEmpty()) parts.append(option.UsageText());
  return parts.join(QChar(u' '));
}

template <typename TRecord>
void AddOptions(QCommandLineParser& parser, const TOptions<TRecord>& options) {
  for (const TOption<TRecord>& option : options)
    if (!option.ParsedApart) parser.addOption(option.ParserOption());
}

// Every option (of context.Which) into the record, in order, each one's message said; the
// first bad value's exit code, or kExitOk.
template <typename TRecord>
int ApplyOptions(const TOptions<TRecord>& options, const TOptionContext& context, TRecord& record) {
  int code = kExitOk;
  for (const TOption<TRecord>& option : options) {
    if (context.Which != TApply::All &&
        option.ReadsLottery != (context.Which == TApply::WithLottery))
      continue;
    if (const int applied = option.Apply(context, record); code == kExitOk) code = applied;
  }
  return code;
}

// Sets the parser up from the options and parses the arguments (ParseArguments, which adds the
// common options the rows do not declare); the usage line is `head` followed by the options'
// own, then the common ones.
template <typename TRecord>
int ParseOptions(QCommandLineParser& parser, const QStringList& arguments, const QString& head,
                 const TOptions<TRecord>& options, const QString& extraHelp = QString()) {
  AddOptions(parser, options);
  QStringList declared;
  for (const TOption<TRecord>& option : options) declared.append(option.Name);
  return ParseArguments(parser, arguments, head + QChar(u' ') + UsageOf(options), extraHelp,
                        declared);
}

// A spin edit's bounds.
struct TSpinBounds {
  int Min, Max, Default;
};

// A number whose value outside its bounds is refused (false, said on stderr as "lotrix-cli
// COMMAND: --NAME VALUE is outside MIN..MAX"), never clamped: an answer for other sizes than asked
// would answer another question. A missing option gives the default; a non-number is bad usage
// (false) too.
bool ReadStrict(const QCommandLineParser& parser, const QString& command, const QString& name,
                TSpinBounds bounds, int& value);

// A number a spin edit holds. A help that is no sentence gets ", Min..Max (default Default)."
// after it; a sentence may place them itself (%1, %2 and %3).
template <typename TRecord>
TOption<TRecord> Spin(const QString& name, const QString& valueName, const QString& help,
                      int TRecord::*field, TSpinBounds bounds) {
  QString shown = help.endsWith(u'.') ? help : help + TCli::tr(", %1..%2 (default %3).");
  if (shown.contains(QStringLiteral("%1")))
    shown = shown.arg(bounds.Min).arg(bounds.Max).arg(bounds.Default);
  return {name, valueName, shown, [=](const TOptionContext& context, TRecord& record) {
            return ReadStrict(context.Parser, context.Command, name, bounds, record.*field)
                       ? kExitOk
                       : kExitUsage;
          }};
}

// A number whose bounds or default the lottery gives; the help says it all.
template <typename TRecord>
TOption<TRecord> LotterySpin(const QString& name, const QString& valueName, const QString& help,
                             int TRecord::*field,
                             const std::function<TSpinBounds(const TLottery& lottery)>& bounds) {
  TOption<TRecord> option{name, valueName, help,
                          [=](const TOptionContext& context, TRecord& record) {
                            return ReadStrict(context.Parser, context.Command, name,
                                              bounds(*context.Lottery), record.*field)
                                       ? kExitOk
                                       : kExitUsage;
                          }};
  option.ReadsLottery = true;
  return option;
}

// The analysed draw T (--draw T): FirstTira..NewTira, NewTira by default.
template <typename TRecord>
TOption<TRecord> Draw(int TRecord::*field = &TRecord::NextTira) {
  return LotterySpin<TRecord>(
      QStringLiteral("draw"), QStringLiteral("T"),
      TCli::tr("The analysed draw T (default: the next, undrawn draw)."), field,
      [](const TLottery& lottery) {
        return TSpinBounds{lottery.FirstTira, lottery.NewTira, lottery.NewTira};
      });
}

// What --spots means wherever it is taken.
QString SpotsHelp();

// --spots k: keno tickets of k balls, 1 .. min(20, K), judged against the K balls of each draw
// (hits 0 … k); 0, tickets as before, when not given. A value outside is refused, not clamped:
// tickets of another size would answer another question.
template <typename TRecord>
TOption<TRecord> Spots(const QString& command, int TRecord::*field = &TRecord::Spots) {
  TOption<TRecord> option{QStringLiteral("spots"), QStringLiteral("k"), SpotsHelp(),
                          [=](const TOptionContext& context, TRecord& record) {
                            const TSpinBounds bounds{1, MaxSpots(*context.Lottery), 0};
                            return ReadStrict(context.Parser, command, QStringLiteral("spots"),
                                              bounds, record.*field)
                                       ? kExitOk
                                       : kExitUsage;
                          }};
  option.ReadsLottery = true;
  return option;
}

// A check box: given, the field is `whenGiven`; not given, the other value.
template <typename TRecord>
TOption<TRecord> Switch(const QString& name, const QString& help, bool TRecord::*field,
                        bool whenGiven = true) {
  return {name, QString(), help, [=](const TOptionContext& context, TRecord& record) {
            record.*field = context.Parser.isSet(name) == whenGiven;
            return kExitOk;
          }};
}

// A text field, as typed (empty when not given).
template <typename TRecord>
TOption<TRecord> Text(const QString& name, const QString& valueName, const QString& help,
                      QString TRecord::*field) {
  return {name, valueName, help, [=](const TOptionContext& context, TRecord& record) {
            record.*field = context.Parser.value(name);
            return kExitOk;
          }};
}

// Any other reading of an option.
template <typename TRecord>
TOption<TRecord> Custom(const QString& name, const QString& valueName, const QString& help,
                        std::function<int(const TOptionContext&, TRecord&)> apply) {
  return {name, valueName, help, std::move(apply)};
}

// One of a few words, into a text of the command's own (`fallback` when not given). The
// value's name lists the words unless given.
template <typename TRecord>
TOption<TRecord> Choice(const QString& name, const QString& help, const QStringList& allowed,
                        const QString& fallback, QString* target,
                        const QString& valueName = QString()) {
  return {name, valueName.isEmpty() ? allowed.join(u'|') : valueName, help,
          [=](const TOptionContext& context, TRecord&) {
            *target = context.Parser.isSet(name) ? context.Parser.value(name) : fallback;
            return CheckChoice(name, *target, allowed) ? kExitOk : kExitUsage;
          }};
}

// A switch of the command's own.
template <typename TRecord>
TOption<TRecord> Flag(const QString& name, const QString& help, bool* target) {
  return {name, QString(), help, [=](const TOptionContext& context, TRecord&) {
            *target = context.Parser.isSet(name);
            return kExitOk;
          }};
}

// A text of the command's own, as typed.
template <typename TRecord>
TOption<TRecord> Value(const QString& name, const QString& valueName, const QString& help,
                       QString* target) {
  return {name, valueName, help, [=](const TOptionContext& context, TRecord&) {
            *target = context.Parser.value(name);
            return kExitOk;
          }};
}

// --quiet: no progress bar on stderr (it is shown only when stderr is a terminal anyway). A
// command without it gets the common one, which TConsoleHost heeds as well.
template <typename TRecord>
TOption<TRecord> Quiet(bool* target) {
  return Flag<TRecord>(QStringLiteral("quiet"), QuietHelp(), target);
}

// --lang en|ru|de, the run's language (installed before any option is read: CommonOptions.h),
// kept as its setting's spelling ("eng", "rus", "deu"). A command without it gets the common one.
template <typename TRecord>
TOption<TRecord> Language(const QString& help, QString* language) {
  return {QStringLiteral("lang"), QStringLiteral("en|ru|de"), help,
          [=](const TOptionContext&, TRecord&) {
            *language = SettingOfLanguage(CurrentLanguage());
            return int{kExitOk};
          }};
}
