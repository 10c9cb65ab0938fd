/*
 * Loads a source table of rows, from the clipboard, from given rows or from a forecast export,
 * each capped at kMaxSourceRows. It reports how many balls each row shares with each recent draw,
 * and keeps the rows whose match counts pass a filter typed as ranges separated by "/".
 * TRecentDraws turns the window of draws before a draw into bit sets once, so each row costs a bit
 * test per ball per draw. TListingBudget caps the characters listed, while the filtering still
 * reads every row into FilteredTable. A history report gives the same counts for past draws
 * themselves, with each count's series and frequencies.
 */
#include "engine/forecast/PastMatches.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

#include "engine/base/NumbersInText.h"
#include "engine/lottery/Spots.h"

using namespace Qt::StringLiterals;

namespace {

// Gives the helpers a tr in the PastMatches translation context.
struct TText {
  Q_DECLARE_TR_FUNCTIONS(PastMatches)
};

// The characters a listing has left; the lines it had to leave out.
class TListingBudget {
public:
  explicit TListingBudget(int64_t maxChars) : m_maxChars(maxChars) {}
  // Whether a line of this length still fits (it is then counted).
  bool Takes(int64_t length) {
    ++m_lines;
    // Once a line is refused, every later one is too, even a shorter one, so the listing stays a
    // prefix. With a limit of 10 and lines of 6, 6 and 2, the first shows and the second
    // overflows. The third is refused though 8 would fit.
    if (m_shown < m_lines - 1 || m_chars + length > m_maxChars) return false;
    m_chars += length;
    ++m_shown;
    return true;
  }
  // True when any line was refused.
  bool Cut() const { return m_shown < m_lines; }
  QString CutLine(const QString& why) const {
    return TText::tr("List cut: showing %1 of %2 lines; %3.")
        .arg(GroupThousands(QString::number(m_shown)), GroupThousands(QString::number(m_lines)),
             why);
  }

private:
  int64_t m_maxChars, m_chars = 0, m_lines = 0, m_shown = 0;
};

}  // namespace

bool LoadSourceFromClipboard(TPastMatchesTables& tables, THost& host) {
  bool more = false;
  // When TextToRows sets more, the table is left empty rather than holding the rows read so far.
  tables.SourceTable = TextToRows(host.ClipboardText(), kMaxSourceRows, &more);
  if (more) tables.SourceTable.clear();
  return !more;
}

bool LoadSourceRows(TPastMatchesTables& tables, iArray2D rows) {
  // Exactly kMaxSourceRows rows still load; one more empties the table.
  const bool fits = static_cast<int64_t>(rows.size()) <= kMaxSourceRows;
  tables.SourceTable = fits ? std::move(rows) : iArray2D();
  return fits;
}

bool LoadSourceFromForecast(TPastMatchesTables& tables, const TCombinationTable& exportTable) {
  if (exportTable.RowCount() > kMaxSourceRows) {
    tables.SourceTable.clear();
    return false;
  }
  tables.SourceTable = exportTable.ToRows();
  return true;
}

QString SourceTooLongMessage() {
  return TText::tr("The table to filter has more than 1,000,000 rows and was not loaded.");
}

TRecentDraws::TRecentDraws(const TLottery& lottery, int d, int window) {
  m_draws.resize(static_cast<size_t>(std::max(window, 0)));
  // Entry k holds draw d - 1 - k, so entry 0 is the draw just before d; balls outside 0..255 are
  // dropped.
  for (size_t k = 0; k < m_draws.size(); ++k)
    for (const int32_t ball : lottery.DrawBallsView(int64_t{d} - 1 - static_cast<int64_t>(k)))
      if (ball >= 0 && ball < 256) m_draws[k].Bits[ball >> 6] |= uint64_t{1} << (ball & 63);
}

iArray TRecentDraws::MatchCounts(const iArray& row, int maxMatches) const {
  // counts[m] is how many window draws share exactly m balls with the row.
  iArray counts(static_cast<size_t>(std::max(maxMatches, 0) + 1), 0);
  for (const TBallSet& draw : m_draws) {
    int shared = 0;
    for (const int32_t v : row)
      if (v >= 0 && v < 256 && ((draw.Bits[v >> 6] >> (v & 63)) & 1) != 0) ++shared;
    // A count above maxMatches is dropped, not put into the last slot.
    if (shared <= maxMatches) ++At(counts, shared);
  }
  return counts;
}

iArray MatchCounts(const TLottery& lottery, const iArray& balls, int d, int maxMatches,
                   int window) {
  return TRecentDraws(lottery, d, window).MatchCounts(balls, maxMatches);
}

TMatchFilterText ReadMatchFilterText(const QString& text) {
  TMatchFilterText result;
  QStringList pieces = text.split(u'/');
  // Only the final empty piece goes, so "1-2/3/" gives two entries and an empty text gives none.
  if (pieces.last().isEmpty()) pieces.removeLast();  // nothing after the last "/"
  QStringList texts;
  for (const QString& piece : pieces) {
    result.Filter.push_back(TNumberRanges::Parse(piece));
    texts.append(result.Filter.back().Format());
  }
  result.Text = texts.join(u" / "_s);
  return result;
}

bool PassesMatchFilter(const iArray& counts, const TMatchFilter& filter) {
  for (size_t j = 0; j < filter.size(); ++j) {
    // Entry j bounds how many draws share exactly j balls. An empty entry leaves that count free,
    // and a non-empty entry beyond the row's counts fails the row.
    if (filter[j].IsEmpty()) continue;
    if (j >= counts.size() || !filter[j].Contains(counts[j])) return false;
  }
  return true;
}

void ShowPastMatchesSource(const TPastMatchesSourceParams& params, TReportPane& pane) {
  pane.Clear();
  const bool fromForecast = params.Origin == TSourceOrigin::Forecast;
  // TooLong is checked before the table, so a refused load shows its reason rather than "no
  // table".
  if (params.TooLong) {
    pane.AddLine(SourceTooLongMessage());
    return;
  }
  const iArray2D* source = params.Tables ? &params.Tables->SourceTable : nullptr;
  if (source == nullptr || source->empty()) {
    pane.AddLine(fromForecast ? TText::tr("No forecast was run: there is no table to filter.")
                              : TText::tr("The clipboard holds no table to filter."));
    return;
  }
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(source->size()) + 1);
  lines.append((fromForecast ? TText::tr("The table to filter, from the Forecast. Rows: %1.")
                             : TText::tr("The table to filter, from the clipboard. Rows: %1."))
                   .arg(GroupThousands(QString::number(source->size()))));
  TListingBudget budget(params.MaxListingChars);
  for (const iArray& row : *source) {
    // 4 characters per ball, as padded below; a refused row is still counted for the cut line.
    if (!budget.Takes(4 * static_cast<int64_t>(row.size()))) continue;
    QString line;
    line.reserve(static_cast<qsizetype>(row.size()) * 4);
    for (const int32_t v : row) AppendIntPadLeft(line, v, 4);
    lines.append(line);
  }
  if (budget.Cut()) lines.append(budget.CutLine(TText::tr("the filtering reads them all")));
  pane.ReplaceLines(lines);
}

namespace {

// Every 4096th row asks the host whether to go on.
bool GoOn(THost* host, int64_t done, int64_t total) {
  // Asks only when done is a multiple of 4096, so row 0 asks first; a false answer stops the
  // filtering.
  return host == nullptr || (done & 4095) != 0 || host->Progress(done, total);
}

// "   No.    Source   Row:" over the balls, then the match counts 0 .. columns; the heads are
// as wide in every language, over the columns they name.
QString PastMatchesHeader(int ballPart, int columns) {
  // The ball head spans ballPart + 9, and the 19-character matches head then ends at ballPart +
  // 28. That is the right edge of the count for 0 in a row line (18 + ballPart + 6 + 4).
  QString header = PadRight(ballPart + 9, TText::tr("   No.    Source   Row:")) +
                   TText::tr("       matches:   0");
  for (int j = 1; j <= columns; ++j) AppendIntPadLeft(header, j, 4);
  return header;
}

// Keno spots: the pairs of a row and a draw of the window by hits, over every row, beside what
// random draws would give; after the first line. Draws outside the table are no trials.
void InsertSpotsChance(const TLottery& lottery, const TPastMatchesParams& params,
                       std::vector<int64_t> hits, QStringList& lines) {
  int drawn = 0;
  for (int d = params.NextTira - params.Window; d < params.NextTira; ++d)
    drawn += !lottery.DrawBallsView(d).empty();
  const int64_t rows = std::ssize(params.Tables->SourceTable);
  // Each window draw missing from the table added one zero-match count per row; those are removed.
  // For example, 100 rows with a window of 10 and 8 drawn take 200 off hits[0].
  hits.front() -= rows * (params.Window - drawn);  // the draws before the first shared none
  const QStringList block = SpotsChanceLines(
      RandomDrawsNull(lottery.BallsInDraw, lottery.MaxBall), hits,
      SpotHitChances(params.Spots, lottery.BallsInDraw, lottery.MaxBall), rows * drawn);
  // The block goes after the title, ahead of the header.
  for (qsizetype i = 0; i < block.size(); ++i) lines.insert(1 + i, block[i]);
  lines.insert(1 + block.size(), QString());
}

}  // namespace

bool ShowPastMatches(const TLottery& lottery, const TPastMatchesParams& params, TReportPane& pane,
                     THost* host) {
  pane.Clear();
  // t is the draw after the window: the window covers t - w .. t - 1.
  const int t = params.NextTira, w = params.Window;
  const TMatchFilter filter =
      params.Filter ? ReadMatchFilterText(params.FilterText).Filter : TMatchFilter();
  QStringList lines;
  lines.append(
      TText::tr("Filtering the source table by matches in the past %1 draws. Draws #%2 - %3.")
          .arg(w)
          .arg(t - 1)
          .arg(t - w));
  // An empty table still succeeds, with only the title shown.
  if (!params.Tables || params.Tables->SourceTable.empty()) {
    pane.ReplaceLines(lines);
    return true;
  }
  TPastMatchesTables& tables = *params.Tables;
  const iArray2D& source = tables.SourceTable;
  const int k = lottery.BallsInDraw, width = BallWidth(lottery.MaxBall);
  size_t longest = 0;
  for (const iArray& row : source) longest = std::max(longest, row.size());
  // The ball part is as wide as the longest row up to as many numbers as a lottery has balls:
  // a longer row (no ticket) runs past it rather than pad every line and the header to it.
  const int ballPart = width * static_cast<int>(std::min<size_t>(longest, kMaxBallLimit)) + 11;
  // The header's count columns stop at min(k, longest), the highest index any row's counts can
  // reach.
  lines.append(PastMatchesHeader(ballPart, std::min(k, static_cast<int>(longest))));

  // A spots fault stops before any row is read, leaving FilteredTable empty and showing only the
  // title and the fault.
  if (const QString fault = SpotsFault(source, params.Spots); !fault.isEmpty()) {
    tables.FilteredTable.clear();
    pane.ReplaceLines(QStringList{lines.front(), fault});
    return true;
  }
  const TRecentDraws recent(lottery, t, w);
  tables.FilteredTable.clear();
  std::vector<int64_t> hits(static_cast<size_t>(std::max(params.Spots, 0)) + 1, 0);
  TListingBudget budget(params.MaxListingChars);
  const int64_t total = static_cast<int64_t>(source.size());
  int64_t kept = 0;
  for (int64_t i = 0; i < total; ++i) {
    // A stop empties FilteredTable so no partial result is left, and returns false.
    if (!GoOn(host, i, total)) {
      tables.FilteredTable.clear();
      return false;
    }
    const iArray& row = At(source, i);
    // A row of fewer balls than K can match at most its own length, and a longer one at most K.
    const iArray counts = recent.MatchCounts(row, std::min(k, static_cast<int>(row.size())));
    if (params.Spots > 0)
      for (size_t j = 0; j < counts.size() && j < hits.size(); ++j) hits[j] += counts[j];
    if (!PassesMatchFilter(counts, filter)) continue;
    ++kept;
    // Every passing row is kept, even when its line is not listed.
    tables.FilteredTable.push_back(row);
    const int64_t balls = std::max<int64_t>(ballPart, width * std::ssize(row));
    // 18 for the two numbers and their spaces, the ball part or the row if longer, 6 spaces and 4
    // per count.
    const int64_t length = 18 + balls + 6 + 4 * static_cast<int64_t>(counts.size());
    if (!budget.Takes(length)) continue;
    QString line;  // exactly its length: a million lines grown by appends would take twice
    line.reserve(length);
    AppendIntPadLeft(line, kept, 6);
    line += u"   "_s;
    AppendIntPadLeft(line, i + 1, 6);
    line += u"   "_s;
    const qsizetype ballsFrom = line.size();
    for (const int32_t v : row) AppendIntPadLeft(line, v, width);
    // Pads short rows out to ballPart so the counts line up; a longer row pushes them right.
    line += QString(std::max<qsizetype>(0, ballPart - (line.size() - ballsFrom)), u' ');
    line += u"      "_s;
    for (const int32_t count : counts) AppendIntPadLeft(line, count, 4);
    lines.append(line);
  }
  if (budget.Cut())
    lines.append(budget.CutLine(TText::tr("the copy to the clipboard takes them all")));
  // The spots lines go in last, once every row's hits are known.
  if (params.Spots > 0) InsertSpotsChance(lottery, params, hits, lines);
  pane.ReplaceLines(lines);
  return true;
}

namespace {

// "  Val.     Frequency": every distinct value of the series, ascending, and how often.
void AppendFrequencies(const iArray& series, TReportPane& pane) {
  pane.AddLine(TText::tr("  Val.     Frequency"));
  std::map<int32_t, int> frequency;
  for (const int32_t v : series) ++frequency[v];
  for (const auto& [value, count] : frequency) {
    QString line;
    AppendIntPadLeft(line, value, 5);
    AppendIntPadLeft(line, count, 15);
    pane.AddLine(line);
  }
}

}  // namespace

void ShowPastMatchesHistory(const TLottery& lottery, const TPastMatchesHistoryParams& params,
                            TReportPane& pane) {
  pane.Clear();
  // hh is how many past draws get a line: the draws t - hh .. t - 1.
  const int t = params.NextTira, w = params.Window, hh = params.History;
  const int k = lottery.BallsInDraw, width = BallWidth(lottery.MaxBall);
  const int ballPart = width * k + 11;
  QStringList lines;
  lines.append(TText::tr("Matches in the past %1 draws.").arg(w));
  QString header1 = PadRight(ballPart + 9, TText::tr("  No.        Draw    Balls:")) +
                    TText::tr("          matches:   0");
  // header2 puts a dash under each of the k + 1 count heads, each four characters wide like its
  // head in header1.
  QString header2 = QString(ballPart + 9, u' ') + u"                     -"_s;
  for (int j = 1; j <= k; ++j) {
    header1 += u"  "_s;
    AppendIntPadLeft(header1, j, 2);
    header2 += u"   -"_s;
  }
  lines.append(header1);
  lines.append(header2);

  std::vector<iArray> counts(static_cast<size_t>(hh));
  for (int i = 0; i < hh; ++i) {
    const int d = t - hh + i;
    // Sorted for display only; MatchCounts does not depend on the order.
    iArray balls = lottery.DrawBalls(d);
    std::sort(balls.begin(), balls.end());
    // Each past draw is compared with the w draws before it, not with the window before t.
    At(counts, i) = MatchCounts(lottery, balls, d, k, w);
    QString line;
    AppendIntPadLeft(line, i + 1, 4);
    line += u"       "_s;
    AppendIntPadLeft(line, d, 6);
    line += u"    "_s;
    const qsizetype ballsFrom = line.size();
    for (const int32_t ball : balls) AppendIntPadLeft(line, ball, width);
    line += QString(std::max<qsizetype>(0, ballPart - (line.size() - ballsFrom)), u' ');
    line += u"          "_s;
    for (const int32_t count : At(counts, i)) AppendIntPadLeft(line, count, 4);
    lines.append(line);
  }
  lines.append(QString());
  // The table goes out first; the per-match histories are added line by line after it.
  pane.ReplaceLines(lines);

  for (int j = 0; j <= k; ++j) {
    iArray series;  // entry j for the draws T-1, T-2, ..., T-Hh
    // Reading the counts backwards puts the newest draw, t - 1, first.
    for (int i = hh - 1; i >= 0; --i) series.push_back(At(counts, i)[static_cast<size_t>(j)]);
    // A match count that is zero in every draw gets no section.
    if (std::ranges::all_of(series, [](int32_t v) { return v == 0; })) continue;
    pane.AddLine(QString());
    pane.AddLine(QString(75, u'-'));
    pane.AddLine(TText::tr("<-- Match history %1 <--").arg(j));
    QString values;
    for (const int32_t v : series) AppendIntPadLeft(values, v, 4);
    pane.AddLine(values);
    AppendFrequencies(series, pane);
  }
}
