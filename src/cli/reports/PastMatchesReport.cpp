// lotrix-cli report past-matches-source / past-matches / past-matches-history: the candidate
// table read from a file as the clipboard text is read, its filtering by the matches with
// recent draws, and the match history of the real draws.
#include <QJsonArray>
#include <QJsonObject>

#include "cli/framework/Command.h"
#include "cli/framework/InputFiles.h"
#include "cli/reports/Report.h"
#include "engine/base/AtomicWrite.h"
#include "engine/base/ClipboardRows.h"
#include "engine/base/SilentHost.h"

using namespace Qt::StringLiterals;

namespace {

QString SourceHelp() {
  return TCli::tr(
      "The candidate table: one row per line of FILE (\"-\": standard input) that holds "
      "numbers, read as the clipboard text is read (without it there is no table).");
}

// The source table of --source (empty without it); nothing when the file cannot be read.
std::shared_ptr<TPastMatchesTables> SourceTables(const QCommandLineParser& parser) {
  auto tables = std::make_shared<TPastMatchesTables>();
  if (!parser.isSet(u"source"_s)) return tables;
  std::optional<iArray2D> rows = ReadRowsFile(parser.value(u"source"_s));
  if (!rows) return nullptr;
  if (LoadSourceRows(*tables, std::move(*rows))) return tables;
  Err() << "lotrix-cli: " << parser.value(u"source"_s) << ": " << SourceTooLongMessage() << '\n'
        << Qt::flush;
  return nullptr;
}

template <typename TParams>
TOption<TParams> Source() {
  return Custom<TParams>(u"source"_s, u"FILE"_s, SourceHelp(),
                         [](const TOptionContext& context, TParams& params) {
                           params.Tables = SourceTables(context.Parser);
                           return params.Tables ? int{kExitOk} : int{kExitInvalidData};
                         });
}

template <typename TParams>
TOption<TParams> Window() {
  return Spin(u"window"_s, u"W"_s, TCli::tr("W: the past draws compared"), &TParams::Window,
              {kMatchWindowMin, kMatchWindowMax, kMatchWindowDefault});
}

const auto source = Declare<TPastMatchesSourceParams>([] {
  using P = TPastMatchesSourceParams;
  return TReportDeclaration<P>{{Source<P>()}};
});

using TMatches = TPastMatchesParams;

// The filter as ticked (--filter) or as only typed (--filter-text); not both.
int ReadFilter(const TOptionContext& context, TMatches& params) {
  const QCommandLineParser& parser = context.Parser;
  if (parser.isSet(u"filter"_s) && parser.isSet(u"filter-text"_s)) {
    Err() << TCli::tr(
                 "lotrix-cli report past-matches: --filter and --filter-text exclude each other")
          << '\n'
          << Qt::flush;
    return kExitUsage;
  }
  params.Filter = parser.isSet(u"filter"_s);
  params.FilterText = parser.value(params.Filter ? u"filter"_s : u"filter-text"_s);
  return kExitOk;
}

// With --spots, a table whose every row is a ticket of that many balls.
int SpotsRows(const TOptionContext& context, TMatches& params) {
  if (!params.Tables) return kExitOk;
  const QString fault = SpotsFault(params.Tables->SourceTable, params.Spots);
  if (fault.isEmpty()) return kExitOk;
  Err() << "lotrix-cli: " << context.Parser.value(u"source"_s) << ": " << fault << '\n'
        << Qt::flush;
  return kExitInvalidData;
}

// Its --output is the file of the rows it keeps, written after the report.
class TPastMatchesReport : public TDeclaredReport<TMatches> {
public:
  TPastMatchesReport() : TDeclaredReport<TMatches>(Declaration()) {
    m_declaration.Options.push_back(Custom<TMatches>(
        u"output"_s, u"FILE"_s,
        TCli::tr("Write the kept rows to FILE as the clipboard text (\"в Буфер\")."),
        [this](const TOptionContext& context, TMatches&) {
          m_output = context.Parser.value(u"output"_s);
          return int{kExitOk};
        }));
  }
  bool WritesOutput() const override { return true; }
  int Finish(const TReportParams& params) override {
    if (m_output.isEmpty()) return kExitOk;
    const QString text = KeptText(std::get<TMatches>(params));
    const TWriteOutcome outcome = WriteFileAtomically(m_output, text.toUtf8());
    if (outcome.Written) return kExitOk;
    Err() << "lotrix-cli: " << m_output << ": " << outcome.Reason << '\n' << Qt::flush;
    return kExitInvalidData;
  }
  // "fields": {"filter": the rewritten field}, "filtered": [rows], "clipboard": their text,
  // written straight as text (a million rows as json values would take a gigabyte).
  QByteArray ExtraJsonText(const TReportParams& params, const TLottery*) const override {
    const TMatches& p = std::get<TMatches>(params);
    const iArray2D& kept = p.Tables->FilteredTable;
    QByteArray text = JsonKeys(
        {{u"fields"_s, QJsonObject{{u"filter"_s, ReadMatchFilterText(p.FilterText).Text}}}});
    text += ",\"filtered\":[";
    for (size_t i = 0; i < kept.size(); ++i) {
      text += i == 0 ? "[" : ",[";
      for (size_t j = 0; j < kept[i].size(); ++j) {
        if (j > 0) text += ',';
        text += QByteArray::number(kept[i][j]);
      }
      text += ']';
    }
    text += "],\"clipboard\":\"";
    for (const iArray& row : kept) {  // RowsToClipboard, json-escaped
      for (const int32_t v : row) text += QByteArray::number(v) + ' ';
      text += "\\r\\n";
    }
    text += '"';
    return text;
  }

private:
  static TReportDeclaration<TMatches> Declaration() {
    using P = TMatches;
    const auto none = [](const TOptionContext&, P&) { return int{kExitOk}; };
    TOption<P> filter = Custom<P>(
        u"filter"_s, u"TEXT"_s,
        TCli::tr(
            "Filter by this match filter (\"Фильтровать\" ticked): allowed values of the count of "
            "draws sharing 0, 1, 2, ... balls, the groups separated by \"/\", each a number list, "
            "an empty group allowing anything (\"10..30 / 0..5\")."),
        &ReadFilter);
    filter.Usage = u"[--filter TEXT | --filter-text TEXT]"_s;
    TOption<P> filterText = Custom<P>(
        u"filter-text"_s, u"TEXT"_s,
        TCli::tr("The match filter field with \"Фильтровать\" unticked: only rewritten, every row "
                 "kept."),
        none);
    filterText.Usage = QString();
    return {.Options = {Draw<P>(), Source<P>(), Window<P>(), filter, filterText,
                        Spots<P>(u"report past-matches"_s)},
            .Details = TCli::tr(
                "For every row, how many of the draws T-1 .. T-W shared exactly 0, 1, .., "
                "min(K, row length) balls with it (a draw before the first shares none); "
                "with --filter a row is kept when every non-empty group allows its count. "
                "At most 1,000,000 rows. With --spots k every row is a keno ticket of k "
                "balls (a table with another row is refused), and the pairs of a row and "
                "a draw with 0 … k hits, over every row, are set beside the count expected "
                "were each draw a random K of N (the hypergeometric law)."),
            .Check = &SpotsRows};
  }
  static QString KeptText(const TMatches& params) {
    TSilentHost host;
    RowsToClipboard(params.Tables->FilteredTable, host);
    return host.ClipboardText();
  }
  QString m_output;
};

const TReportRegistration matches([] { return std::make_unique<TPastMatchesReport>(); });

const auto history = Declare<TPastMatchesHistoryParams>([] {
  using P = TPastMatchesHistoryParams;
  return TReportDeclaration<P>{
      .Options = {Draw<P>(), Window<P>(),
                  Spin(u"history"_s, u"Hh"_s, TCli::tr("Hh: the real draws listed"), &P::History,
                       {kMatchHistoryMin, kMatchHistoryMax, kMatchHistoryDefault})},
      .Details =
          TCli::tr("For each of the draws T-Hh .. T-1, how many of its W predecessors shared 0, 1, "
                   ".., K balls with it; then per match count its series (newest first) and how "
                   "often each value occurs in it (under its heading, each value padded to 5 "
                   "characters and its count to 15).")};
});

}  // namespace
