// lotrix-cli tickets add | list | check: the record of the tickets a player played
// ("NAME.tickets.jsonl"), kept entry by entry and checked against the history and chance.
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "cli/framework/Command.h"
#include "cli/framework/ConsoleHost.h"
#include "cli/framework/InputFiles.h"
#include "cli/framework/LotteryLoader.h"
#include "cli/framework/MoneyOptions.h"
#include "cli/framework/Options.h"
#include "engine/base/Language.h"
#include "engine/base/NumbersInText.h"
#include "engine/document/ReportRender.h"
#include "engine/money/RecordChange.h"
#include "engine/money/RecordCheck.h"
#include "engine/money/TicketRecord.h"
#include "engine/tools/Calculators.h"

using namespace Qt::StringLiterals;

namespace {

// What the options of the three subcommands set.
struct TTicketsOptions {
  // Stake stays text until StakeOf parses it.
  QString Draws, TicketsFile, Stake, Format;
  QString PrizesPath;   // --prizes FILE as given
  QStringList Tickets;  // --ticket, as typed
  // From 0 means the draws file's next draw (NewTira); Count is the number of consecutive draws
  // played.
  int From = 0, Count = 1;
  // Set by --prizes through the money options, and null when none is given.
  std::shared_ptr<const TPrizeTable> Prizes;
  std::optional<double> Jackpot;
};
using O = TTicketsOptions;

// Prints the message to standard error and returns code, so callers can write `return Fail(...)`.
int Fail(const QString& message, int code = kExitUsage) {
  Err() << message << '\n' << Qt::flush;
  return code;
}

TOption<O> DrawsFile(const QString& help) { return Text(u"draws"_s, u"FILE"_s, help, &O::Draws); }

// Binds to options.Format by address, so the options object must outlive the rows built here.
TOption<O> FormatOf(const QStringList& formats, O& options) {
  return Choice<O>(u"format"_s, TCli::tr("Output format (default text)."), formats, u"text"_s,
                   &options.Format);
}

// A whole number refused outside its bounds (exit 2), never clamped.
TOption<O> Strict(const QString& name, const QString& valueName, const QString& help, int O::*field,
                  TSpinBounds bounds) {
  // Name and bounds are captured by value; ReadStrict writes through the member pointer only when
  // the value is in bounds, otherwise the command exits kExitUsage. Messages always name "tickets
  // add".
  return Custom<O>(name, valueName, help, [=](const TOptionContext& context, O& options) {
    return ReadStrict(context.Parser, u"tickets add"_s, name, bounds, options.*field) ? kExitOk
                                                                                      : kExitUsage;
  });
}

// --prizes FILE (and --jackpot J), its path kept to be named in the report.
TOptions<O> Money(const QString& command) {
  // Wraps the first money row's Apply so the raw --prizes path is kept for TableOf to name, then
  // runs the original Apply.
  TOptions<O> money = MoneyOptions<O>(command);
  money.front().Apply = [apply = money.front().Apply](const TOptionContext& context, O& options) {
    options.PrizesPath = context.Parser.value(u"prizes"_s);
    return apply(context, options);
  };
  return money;
}

// The --tickets row has an empty Usage because the --ticket row's usage already names it. Only the
// first money row, --prizes, is taken. --from allows 0, which means the next draw.
TOptions<O> AddOptions(O& options) {
  TOption<O> ticket = Custom<O>(
      u"ticket"_s, u"TICKET"_s,
      TCli::tr("A ticket played: its balls, e.g. \"3 7 19 22 31 40\" (with a second pool \"3 7 "
               "19 22 31 + 9\"; fewer balls than a draw holds, in a game of one pool, make a keno "
               "ticket of that many spots); given once a ticket."),
      [](const TOptionContext& context, O& record) {
        record.Tickets = context.Parser.values(u"ticket"_s);
        return int{kExitOk};
      });
  ticket.Usage = u"--ticket TICKET [--ticket …] | --tickets FILE"_s;
  TOption<O> file =
      Text(u"tickets"_s, u"FILE"_s,
           TCli::tr("The tickets played, one a line of FILE that holds numbers."), &O::TicketsFile);
  file.Usage = u""_s;
  TOption<O> draws = DrawsFile(TCli::tr("The draws file: the game the tickets are read against."));
  draws.Usage = u"--draws FILE"_s;
  return {draws,
          ticket,
          file,
          Strict(u"from"_s, u"T"_s,
                 TCli::tr("The first draw played (default: the next draw of the draws file)."),
                 &O::From, {0, kMaxDrawNumber, 0}),
          Strict(u"count"_s, u"N"_s,
                 TCli::tr("N: the draws played from T on, 1..%1 (default 1).").arg(kMaxEntryDraws),
                 &O::Count, {1, kMaxEntryDraws, 1}),
          Text(u"stake"_s, u"S"_s,
               TCli::tr("S: what one ticket cost in one draw (default: the prize table's price)."),
               &O::Stake),
          Money(u"tickets add"_s).front(),
          FormatOf({u"text"_s, u"json"_s}, options)};
}

// The record of the file, its tickets read against the lottery when one is given; nothing,
// said as "lotrix-cli tickets: RECORD: Line 3: …", when it does not read.
std::optional<TTicketRecord> ReadRecord(const QString& path, bool missingIsEmpty,
                                        const TLottery* lottery, bool keepTickets = true) {
  // list and check pass missingIsEmpty false, so a missing record is a fault. Any fault is
  // printed, and callers exit kExitInvalidData on nullopt.
  TRecordRead read = ReadRecordFile(path, missingIsEmpty, {lottery, true, keepTickets});
  if (!read.Fault.isEmpty()) {
    Fail(u"lotrix-cli tickets: "_s + read.Fault);
    return std::nullopt;
  }
  return std::move(read.Record);
}

// The prize table of --prizes, else the one beside the draws file when there is one.
struct TTableChosen {
  std::shared_ptr<const TPrizeTable> Table;  // null: none
  QString Path;
  bool Refused = false;  // the one beside the draws file does not read (said)
};
// --prizes wins. Otherwise the table at PrizesPathFor(draws) is used only if that file exists;
// when it does not, an empty result is returned, with a null table, no path and not refused. A
// file that exists but does not read is marked Refused.
TTableChosen TableOf(const O& options, const TLottery& lottery, const QString& command) {
  if (options.Prizes) return {options.Prizes, options.PrizesPath};
  TTableChosen chosen{nullptr, PrizesPathFor(options.Draws)};
  if (!QFileInfo(chosen.Path).isFile()) return {};
  chosen.Table = ReadPrizesOption(command, chosen.Path, lottery);
  chosen.Refused = chosen.Table == nullptr;
  return chosen;
}

// The tickets of --ticket and --tickets FILE, each read against the game alone (its fault names
// it, not a line of the record); nothing, said, when one does not read or none is given.
std::optional<QStringList> NewTickets(const O& options, const TLottery& lottery) {
  // --ticket values come first, then the file's lines that hold numbers, trimmed; blank lines and
  // lines without numbers are skipped.
  QStringList tickets = options.Tickets;
  if (!options.TicketsFile.isEmpty()) {
    const std::optional<QString> text = ReadTextFile(options.TicketsFile);
    if (!text) return std::nullopt;
    for (const QString& line : text->split(u'\n'))
      if (!ExtractNumbers(line).empty()) tickets << line.trimmed();
  }
  if (tickets.isEmpty()) {
    Fail(TCli::tr("lotrix-cli tickets add: give the tickets played (--ticket or --tickets FILE)"));
    return std::nullopt;
  }
  for (const QString& ticket : tickets) {
    // Each ticket is put in a one-entry probe record, so ReadRecordTickets checks it against the
    // game alone; the first faulty ticket stops the command.
    TTicketRecord probe{{}, {TRecordEntry{{ticket}}}, {}};
    if (const QString fault = ReadRecordTickets(probe, lottery); !fault.isEmpty()) {
      Fail(u"lotrix-cli tickets add: "_s + fault);
      return std::nullopt;
    }
  }
  return tickets;
}

// The stake of --stake, else the price of the prize table; nothing, said, when neither is.
std::optional<double> StakeOf(const O& options, const TLottery& lottery) {
  // Without --stake the table's price is used. When the table was refused it has already been
  // reported, so no second message is printed.
  if (options.Stake.isEmpty()) {
    const TTableChosen chosen = TableOf(options, lottery, u"tickets add"_s);
    if (chosen.Table) return chosen.Table->Price;
    if (!chosen.Refused)
      Fail(TCli::tr("lotrix-cli tickets add: give --stake S, what a ticket cost: no prize table "
                    "gives its price (--prizes FILE, or %1)")
               .arg(PrizesPathFor(options.Draws)));
    return std::nullopt;
  }
  const std::optional<double> stake = ReadDecimalText(options.Stake);
  // The stake must be finite and between 0 and kMaxPrice inclusive; "-1", "inf" and unparsable
  // text are refused.
  if (stake && std::isfinite(*stake) && *stake >= 0 && *stake <= kMaxPrice) return stake;
  Fail(u"lotrix-cli tickets add: --stake: "_s +
       TCli::tr("\"%1\" is no amount of 0 to %2.").arg(options.Stake, AmountBoundText(kMaxPrice)));
  return std::nullopt;
}

// The entry of the options: its tickets, draws and stake; nothing, said, when one is wrong.
std::optional<TRecordEntry> NewEntry(const O& options, const TLottery& lottery) {
  const std::optional<QStringList> tickets = NewTickets(options, lottery);
  if (!tickets) return std::nullopt;
  // Tickets are checked first, then the draws, then the stake, so the first wrong part is the one
  // reported.
  const int from = options.From > 0 ? options.From : lottery.NewTira;
  if (const QString fault = EntryDrawsFault(from, options.Count); !fault.isEmpty()) {
    Fail(u"lotrix-cli tickets add: "_s + fault);
    return std::nullopt;
  }
  const std::optional<double> stake = StakeOf(options, lottery);
  if (!stake) return std::nullopt;
  TRecordEntry entry{*tickets, {}, *stake};
  // Draws are consecutive: from 1201 with count 3 gives 1201, 1202, 1203.
  for (int d = 0; d < options.Count; ++d) entry.Draws.push_back(from + d);
  return entry;
}

// "1201 … 1210", or the draws one by one (the first ten of more).
QString DrawsText(const std::vector<int>& draws) {
  if (draws.empty()) return {};
  // For an ascending list of distinct draws, a span equal to the size means the draws are
  // consecutive: 1201..1210 gives "1201 … 1210". {5, 7, 9} spans 5, not 3, so it gives "5, 7, 9";
  // past ten draws only the first ten show, then ", …".
  if (draws.back() - draws.front() + 1 == std::ssize(draws))
    return draws.size() == 1 ? QString::number(draws.front())
                             : u"%1 … %2"_s.arg(draws.front()).arg(draws.back());
  QStringList shown;
  for (size_t i = 0; i < draws.size() && i < 10; ++i) shown << QString::number(draws[i]);
  return shown.join(u", "_s) + (draws.size() > 10 ? u", …"_s : QString());
}

QJsonObject EntryJson(const TRecordEntry& entry) {
  QJsonArray draws;
  for (const int draw : entry.Draws) draws.append(draw);
  return {{u"line"_s, entry.Line},
          {u"tickets"_s, QJsonArray::fromStringList(entry.Tickets)},
          {u"draws"_s, draws},
          {u"stake"_s, entry.Stake}};
}

int Add(const QStringList& arguments) {
  O options;
  const TOptions<O> rows = AddOptions(options);
  QCommandLineParser parser;
  parser.setApplicationDescription(TCli::tr(
      "Adds an entry to the record of played tickets (made when missing, for the game of the "
      "draws file):\nthe tickets played in the same draws at the same stake. A ticket that "
      "does not fit the game\nis refused with the reason, and the record is left as it was."));
  parser.addPositionalArgument(u"RECORD"_s,
                               TCli::tr("The record, e.g. \"6x49 lotto.tickets.jsonl\"."));
  if (const int code = ParseOptions(parser, arguments, u"lotrix-cli tickets add RECORD"_s, rows);
      code >= 0)
    return code;
  // Options are applied twice: first without the lottery to read the draws path, then with it, for
  // rows that need the game.
  if (ApplyOptions(rows, {parser, nullptr, TApply::BeforeLottery}, options) != kExitOk)
    return kExitUsage;
  if (parser.positionalArguments().size() != 1 || options.Draws.isEmpty())
    return Fail(TCli::tr("lotrix-cli tickets add: give the RECORD and --draws FILE (see --help)"));
  const QString path = parser.positionalArguments().front();
  TConsoleHost host;
  host.Task = u"tickets"_s;
  const TLoadedLottery loaded = LoadLotteryFile(options.Draws, host);
  // Trimmed because Fail adds its own newline.
  if (!loaded.Valid) return Fail(MessagesForTerminal(host.Messages).trimmed(), kExitInvalidData);
  const TLottery& lottery = loaded.Lottery;
  if (ApplyOptions(rows, {parser, &lottery, TApply::WithLottery}, options) != kExitOk)
    return kExitUsage;
  std::optional<TRecordEntry> entry = NewEntry(options, lottery);
  if (!entry) return kExitUsage;
  // Under the record's lock, after its lines as they are then: a racing add is never lost.
  const TRecordChange added = AppendRecordEntry(path, *entry, lottery);
  // None is success. An unreadable record or a failed write exits kExitInvalidData; an entry the
  // record refuses exits kExitUsage.
  switch (added.Kind) {
    case TRecordChange::None:
      break;
    case TRecordChange::Record:
      return Fail(u"lotrix-cli tickets: "_s + added.Fault, kExitInvalidData);
    case TRecordChange::Entry:
      return Fail(u"lotrix-cli tickets add: "_s + added.Fault);
    case TRecordChange::Write:
      return Fail(u"lotrix-cli tickets: "_s + added.Fault, kExitInvalidData);
  }
  // The record assigns the line number when it appends.
  entry->Line = added.Line;
  // Cost is stake × tickets × draws; for example 2.5 × 3 tickets × 4 draws = 30.
  const double cost =
      entry->Stake * static_cast<double>(entry->Tickets.size() * entry->Draws.size());
  if (options.Format == u"json") {
    QJsonObject json = EntryJson(*entry);
    json.insert(u"record"_s, path);
    json.insert(u"cost"_s, cost);
    Out() << JsonText(json) << '\n' << Qt::flush;
    return kExitOk;
  }
  Out() << TCli::tr("%1: line %2 added: tickets %3, draws %4, stake %5, cost %6.")
               .arg(path)
               .arg(entry->Line)
               .arg(entry->Tickets.size())
               .arg(DrawsText(entry->Draws), NumberText(entry->Stake, 2), NumberText(cost, 2))
        << '\n'
        << Qt::flush;
  return kExitOk;
}

// The draws of the entry the history holds.
int DrawnOf(const TRecordEntry& entry, const TLottery& lottery) {
  // A draw counts as drawn when the history holds balls for it; later draws of the entry are still
  // waiting.
  return static_cast<int>(std::count_if(entry.Draws.begin(), entry.Draws.end(), [&](int draw) {
    return !lottery.DrawBallsView(draw).empty();
  }));
}

// The lines of entries [from, from + count) of the record, and their json.
void ShowEntries(const TTicketRecord& record, size_t from, size_t count, const TLottery* lottery,
                 TReportPane& pane, QByteArray& json) {
  // Stops at the end of the record, so the last slice may be short. The comma test uses the
  // overall index e, not from, so slices written one after another join into one JSON array.
  for (size_t e = from; e < from + count && e < record.Entries.size(); ++e) {
    const TRecordEntry& entry = record.Entries[e];
    QString line = TCli::tr("Line %1: draws %2 (%3), stake %4: %5")
                       .arg(entry.Line)
                       .arg(DrawsText(entry.Draws))
                       .arg(entry.Draws.size())
                       .arg(NumberText(entry.Stake, 2), entry.Tickets.join(u" | "_s));
    QJsonObject object = EntryJson(entry);
    if (lottery != nullptr) {
      const int drawn = DrawnOf(entry, *lottery);
      line += TCli::tr("; %1 of its draws drawn").arg(drawn);
      object.insert(u"drawn"_s, drawn);
    }
    pane.AddLine(line);
    if (e > 0) json += ',';
    json += QJsonDocument(object).toJson(QJsonDocument::Compact);
  }
}

// The listing written a slice of entries at a time as it is made, so that a record of a million
// entries never stands whole as text beside itself: the head line, a line an entry; json keys
// "lines", "record", "game", "entries".
void WriteRecordList(const QString& path, const TTicketRecord& record, const TLottery* lottery,
                     const QString& format) {
  // Entries are rendered and written 10,000 at a time.
  constexpr size_t kSlice = 10'000;
  QTextStream& out = Out();
  QByteArray entries;
  // JSON line arrays after the head line are joined with a comma; each slice is flushed as it is
  // written.
  const auto write = [&](const TReportPane& pane, bool first) {
    if (format == u"json")
      out << (first ? "" : ",") << RenderJsonLines(pane);
    else if (format == u"html")
      out << RenderHtmlLines(pane);
    else
      out << (format == u"ansi" ? RenderAnsi(pane) : RenderPlainText(pane));
    out.flush();
  };
  // Opens the JSON object with its "lines" array, or the HTML page; text and ansi need no opening.
  out << (format == u"json" ? u"{\"lines\":["_s : format == u"html" ? HtmlPageStart() : QString());
  TReportPane head;
  head.AddLine(TCli::tr("%1: the tickets of %2; entries: %3; plays (a ticket in a draw): %4.")
                   .arg(path, record.Game)
                   .arg(record.Entries.size())
                   .arg(record.Plays()));
  write(head, true);
  for (size_t from = 0; from < record.Entries.size(); from += kSlice) {
    TReportPane pane;
    QByteArray json;
    ShowEntries(record, from, kSlice, lottery, pane, json);
    write(pane, false);
    if (format == u"json") entries += json;  // the entries' own json, a tenth of the lines'
  }
  if (format == u"html") out << HtmlPageEnd();
  if (format == u"json") {
    const QJsonObject keys{{u"record"_s, path}, {u"game"_s, record.Game}};
    // Builds {"record":…,"game":…} compactly, then cuts off its closing brace and, through mid(1),
    // its opening brace, to splice those keys into the hand-written object:
    // {"lines":[…],"record":…,"game":…,"entries":[…]}.
    QByteArray tail = QJsonDocument(keys).toJson(QJsonDocument::Compact);
    tail.chop(1);  // "}"
    out << "]," << QString::fromUtf8(tail.mid(1)) << ",\"entries\":[" << Qt::flush;
    // The text stream is flushed above before the raw bytes go straight to its device, which keeps
    // them in order; a stream without a device gets the entries as text.
    if (out.device() != nullptr)
      out.device()->write(entries);
    else
      out << QString::fromUtf8(entries);
    out << "]}\n";
  }
  out << Qt::flush;
}

// --draws is optional here; with it each entry also reports how many of its draws were drawn.
int List(const QStringList& arguments) {
  O options;
  const TOptions<O> rows = {
      DrawsFile(TCli::tr("The draws file: the tickets are read against its game, and each "
                         "entry says how many of its draws it holds.")),
      FormatOf(kPaneFormats, options)};
  QCommandLineParser parser;
  parser.setApplicationDescription(
      TCli::tr("Lists the entries of a record of played tickets: line, tickets, draws, stake."));
  parser.addPositionalArgument(u"RECORD"_s, TCli::tr("The record of played tickets."));
  if (const int code = ParseOptions(parser, arguments, u"lotrix-cli tickets list RECORD"_s, rows);
      code >= 0)
    return code;
  if (ApplyOptions(rows, {parser, nullptr}, options) != kExitOk) return kExitUsage;
  if (parser.positionalArguments().size() != 1)
    return Fail(TCli::tr("lotrix-cli tickets list: give exactly one RECORD (see --help)"));
  TConsoleHost host;
  std::optional<TLoadedLottery> loaded;
  if (!options.Draws.isEmpty()) {
    loaded = LoadLotteryFile(options.Draws, host);
    if (!loaded->Valid) return Fail(MessagesForTerminal(host.Messages).trimmed(), kExitInvalidData);
  }
  const TLottery* lottery = loaded ? &loaded->Lottery : nullptr;
  const QString path = parser.positionalArguments().front();
  const std::optional<TTicketRecord> record = ReadRecord(path, false, lottery, false);
  if (!record) return kExitInvalidData;
  WriteRecordList(path, *record, lottery, options.Format);
  return kExitOk;
}

int Check(const QStringList& arguments) {
  O options;
  TOptions<O> rows = {DrawsFile(TCli::tr("The draws file the record is checked against."))};
  // check takes every money row, so --jackpot is offered here, unlike add.
  for (TOption<O>& option : Money(u"tickets check"_s)) rows.push_back(option);
  rows.push_back(FormatOf(kPaneFormats + QStringList{u"csv"_s}, options));
  rows.front().Usage = u"--draws FILE"_s;
  QCommandLineParser parser;
  parser.setApplicationDescription(TCli::tr(
      "Checks a record of played tickets against the draws file: per draw and ticket the balls "
      "matched\nand the prize, the cost, what was won and the net; with a prize table (--prizes, "
      "else the one\nbeside the draws file) the expected net of those tickets in those draws, "
      "its 95 % band,\nthe median player's net and your percentile among such players.\njson: "
      "the totals, the band (band95, median_net, percentile) and the waiting entries; csv: one "
      "line a\nticket in a draw."));
  parser.addPositionalArgument(u"RECORD"_s, TCli::tr("The record of played tickets."));
  if (const int code = ParseOptions(parser, arguments, u"lotrix-cli tickets check RECORD"_s, rows);
      code >= 0)
    return code;
  if (ApplyOptions(rows, {parser, nullptr, TApply::BeforeLottery}, options) != kExitOk)
    return kExitUsage;
  if (parser.positionalArguments().size() != 1 || options.Draws.isEmpty())
    return Fail(
        TCli::tr("lotrix-cli tickets check: give the RECORD and --draws FILE (see --help)"));
  TConsoleHost host;
  host.Task = u"tickets"_s;
  const TLoadedLottery loaded = LoadLotteryFile(options.Draws, host);
  if (!loaded.Valid) return Fail(MessagesForTerminal(host.Messages).trimmed(), kExitInvalidData);
  if (ApplyOptions(rows, {parser, &loaded.Lottery, TApply::WithLottery}, options) != kExitOk)
    return kExitUsage;
  const QString path = parser.positionalArguments().front();
  const std::optional<TTicketRecord> record = ReadRecord(path, false, &loaded.Lottery);
  if (!record) return kExitInvalidData;
  const TTableChosen chosen = TableOf(options, loaded.Lottery, u"tickets check"_s);
  // A table that exists but does not read stops the check with kExitUsage, its fault already
  // printed.
  if (chosen.Refused) return kExitUsage;
  const std::shared_ptr<const TPrizeTable>& table = chosen.Table;
  // The jackpot comes from --jackpot, else the table's, else 0.
  const double jackpot = options.Jackpot.value_or(table ? table->Jackpot : 0);
  // csv streams one line per ticket in a draw from CheckRecord's callback, seeded with kBandSeed,
  // and builds no pane.
  if (options.Format == u"csv") {  // a line a play, written as the check meets it
    Out() << kRecordCsvHead;
    CheckRecord(*record, loaded.Lottery, table.get(), jackpot, kBandSeed, [&](const TPlay& play) {
      Out() << RecordCsvLine(*record, play, table != nullptr);
    });
    Out() << Qt::flush;
    return kExitOk;
  }
  const TRecordCheck check = CheckRecord(*record, loaded.Lottery, table.get(), jackpot);
  TReportPane pane;
  ShowRecordCheck(check, table.get(), pane);
  // With a table, its path heads the pane; the json key "prizes" is null without one.
  if (table) pane.InsertLine(0, TCli::tr("Prizes: %1").arg(chosen.Path));
  pane.JsonKeys.insert(u"prizes"_s, table ? QJsonValue(chosen.Path) : QJsonValue());
  WritePane(pane, options.Format);
  return kExitOk;
}

class TTicketsCommand : public TCommand {
public:
  QString Name() const override { return u"tickets"_s; }
  QString Summary() const override {
    return TCli::tr("keep the record of played tickets and check it (see: tickets --help)");
  }
  int Run(const QStringList& arguments) override {
    // The subcommand word is removed so each subcommand parses the command word plus its own
    // arguments. A missing or unknown subcommand prints usage to standard error with kExitUsage;
    // --help and -h print it to standard output with kExitOk.
    const QString sub = arguments.size() > 1 ? arguments[1] : QString();
    QStringList own = arguments;
    if (own.size() > 1) own.removeAt(1);
    if (sub == u"add") return Add(own);
    if (sub == u"list") return List(own);
    if (sub == u"check") return Check(own);
    QTextStream& stream = sub == u"--help" || sub == u"-h" ? Out() : Err();
    stream << TCli::tr(
                  "Usage: lotrix-cli tickets add|list|check RECORD [options]\n\n"
                  "  add    add the tickets played in some draws to the record (made when "
                  "missing)\n"
                  "  list   list the record's entries\n"
                  "  check  check the record against the draws: matches, prizes, the net "
                  "against chance\n\n"
                  "The record is a text file of JSON lines, by custom NAME.tickets.jsonl beside "
                  "the draws file.\n"
                  "lotrix-cli tickets SUBCOMMAND --help shows its options.\n")
           << Qt::flush;
    return &stream == &Out() ? kExitOk : kExitUsage;
  }
};

}  // namespace

std::unique_ptr<TCommand> MakeTicketsCommand() { return std::make_unique<TTicketsCommand>(); }
