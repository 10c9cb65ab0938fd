/*
 * Runs a lottery forecast in two steps. RunForecast ("New") clears the previous forecast, reads
 * the second-pool balls, the available balls and the filter fields, and stops with a message at
 * the first refusal. It then sets the filters and walks, and writes the filter statistics into the
 * hidden pane state.FiltersStatistic before handing over to ShowForecast. ShowForecast ("Show")
 * reads the second-pool balls again and draws a new automatic selection with GetPrognozAuto. It
 * then lays out either the whole stored table or that selection, with win statistics above the
 * list and the filter statistics appended below. Both steps share the TMainPrognoz in
 * TForecastState, so ShowForecast depends on the table, counts and statistics a completed
 * RunForecast left there.
 */
#include "engine/forecast/ForecastRun.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/Combinatorics.h"
#include "engine/base/Host.h"
#include "engine/base/NumbersInText.h"
#include "engine/base/Random.h"
#include "engine/forecast/FilterSyntax.h"
#include "engine/lottery/Lottery.h"
#include "engine/stats/Statistic.h"

using namespace Qt::StringLiterals;

namespace {

// Gives tr() the "Forecast" context, the same context the QT_TRANSLATE_NOOP names in FilterName
// are marked with, so tr(kNames[i]) finds their translations.
struct TText {
  Q_DECLARE_TR_FUNCTIONS(Forecast)
};

QString Grouped(int64_t value) { return GroupThousands(QString::number(value)); }

// A membership table indexed by ball number, so a row's matches are counted with one lookup per
// ball; balls outside 0..255 are dropped rather than written out of range.
std::array<bool, 256> BallSet(const iArray& balls) {
  std::array<bool, 256> set{};
  for (int32_t b : balls)
    if (b >= 0 && b < 256) At(set, b) = true;
  return set;
}

// The indexes of the report lines, in their order.
constexpr std::array<int, 16> kReportedFilters = {1,  2,  3,  4,  5,  6,  10, 11,
                                                  12, 13, 14, 15, 16, 17, 18, 19};

QString FilterLabel(int index) {
  // "Filter statistic 01 (Even):" and so on, each 46 characters.
  return PadRight(46,
                  TText::tr("Filter statistic %1 (%2):").arg(ZeroPad(2, index), FilterName(index)));
}

// A line of balls after its label, with the forecast draw's balls highlighted after the label.
void AddBallsLine(TReportPane& out, const QString& label, const iArray& balls,
                  const iArray& drawBalls) {
  const QString numbers = NumbersToText(3, balls);
  const int line = out.AddLine(label + numbers);
  // The highlight offset is the label's length, because the positions of the draw's balls are
  // searched in `numbers`, which starts right after the label on the line.
  HighlightNumbers(drawBalls, line, static_cast<int>(label.size()), numbers, clRed, out);
}

// The balls of the forecast draw T (empty when T is not in the table).
iArray DrawOf(const TLottery& lottery, const TMainPrognoz& prognoz) {
  return lottery.DrawBalls(prognoz.NextTira);
}

}  // namespace

QString FilterName(int index) {
  static const char* const kNames[6] = {QT_TRANSLATE_NOOP("Forecast", "Even"),
                                        QT_TRANSLATE_NOOP("Forecast", "Consecutive numbers"),
                                        QT_TRANSLATE_NOOP("Forecast", "Sum"),
                                        QT_TRANSLATE_NOOP("Forecast", "First/Last ball"),
                                        QT_TRANSLATE_NOOP("Forecast", "Hot/Cold"),
                                        QT_TRANSLATE_NOOP("Forecast", "Differences")};
  // Indexes 1..6 are the fixed filters; any other index is an any-range filter numbered from 10,
  // so 13 reads "Any range 3".
  if (index >= 1 && index <= 6) return TText::tr(kNames[index - 1]);
  return TText::tr("Any range %1").arg(index - 10);
}

std::optional<TFilterFault> FilterFieldsFault(const TPrognozFields& fields) {
  // Entry i is reported as filter i + 1 (Even 1, Consecutive 2, Sum 3, First/Last 4), matching
  // FilterName's numbering; only the first/last field is checked with the second argument set.
  const TFilterField* lists[] = {&fields.Chetnie, &fields.Sleepy, &fields.SumBalls,
                                 &fields.FirstBall};
  for (int i = 0; i < 4; ++i) {
    const TFilterField& field = *lists[i];
    if (!field.Checked) continue;
    if (QString reason = NumberFieldFault(field.Text, i == 3); !reason.isEmpty())
      return TFilterFault{i + 1, false, reason};
  }
  // Only the first fault found is returned. For an any range its balls are checked before its
  // allowed counts, and only a fault in the counts sets Win.
  for (size_t i = 0; i < fields.AnyRange.size(); ++i) {
    if (!fields.AnyRange[i].Checked) continue;
    const int filter = 10 + static_cast<int>(i);
    if (QString reason = NumberFieldFault(fields.AnyRange[i].Text); !reason.isEmpty())
      return TFilterFault{filter, false, reason};
    if (QString reason = NumberFieldFault(fields.AnyRangeWin[i]); !reason.isEmpty())
      return TFilterFault{filter, true, reason};
  }
  return std::nullopt;
}

QString FilterFaultMessage(const TFilterFault& fault) {
  return (fault.Win ? TText::tr("Filter %1 (%2), its allowed counts: %3")
                    : TText::tr("Filter %1 (%2): %3"))
      .arg(ZeroPad(2, fault.Filter), FilterName(fault.Filter), fault.Reason);
}

QString NoForecastMessage() {
  return TText::tr(
      "No forecast was made or no combinations for the marked filters.\rSet the filters "
      "differently and press the \"New\" button.");
}

QString TooManyToShowMessage(int64_t total, int64_t filtered, int shown) {
  return TText::tr(
             "Total possible combinations: %1\rFiltered %2\rYou must change the filter "
             "values\rto reduce the number of the filtered combinations less than "
             "1.000.000.\rRandom %3 combinations will be shown.")
      .arg(Grouped(total), Grouped(filtered), QString::number(shown));
}

namespace {

// M indices out of R (M < R), one drawn uniformly from each of M blocks: blocks of `step`
// rows while M of them fit; when R / M rounds up they would reach past the end, so the rows
// are cut into M nearly equal blocks (each at least one row, since M < R) covering them.
std::vector<int64_t> AutoIndices(int64_t rows, int64_t m, std::optional<uint64_t> seed) {
  std::vector<int64_t> indices;
  indices.reserve(static_cast<size_t>(m));
  // Worked example: rows 10, m 4 gives step round(2.5) = 2 (half to even), and 2 * 4 = 8 fits, so
  // the blocks are rows 0-1, 2-3, 4-5, 6-7, and rows 8 and 9 are never picked.
  const int64_t step = RoundHalfEven(static_cast<double>(rows) / static_cast<double>(m));
  // Worked example: rows 7, m 2 gives step round(3.5) = 4, and 4 * 2 = 8 > 7, so the proportional
  // blocks are rows 0..2 (j * 7 / 2 = 0 to 3) and rows 3..6.
  const bool fixedBlocks = step * m <= rows;
  TRandomUse random(seed);
  for (int64_t j = 0; j < m; ++j) {
    const int64_t first = fixedBlocks ? j * step : j * rows / m;
    const int64_t end = fixedBlocks ? first + step : (j + 1) * rows / m;
    // end is exclusive, so end - 1 is the block's last row; each pick stays inside its block, and
    // the picks therefore come out in ascending walk order.
    indices.push_back(random.Uniform(first, end - 1));
  }
  return indices;
}

}  // namespace

void GetPrognozAuto(TMainPrognoz& prognoz, std::optional<uint64_t> seed, const iArray& drawBalls,
                    const TWalkProgress& progress) {
  const TCombinationTable& table = prognoz.PrognozTable;
  // The table holds the first survivors only when there are more than it keeps: then the
  // selection comes from every survivor, by a second walk that also counts their matches.
  const bool capped = prognoz.NumCombFiltered > table.RowCount();
  // R counts every survivor when the table is capped, so the picks can come from the whole
  // filtered set rather than only the stored prefix.
  const int64_t rows = capped ? prognoz.NumCombFiltered : table.RowCount();
  const int64_t m = prognoz.NumCombAuto;
  // Cleared first, so counts left by an earlier showing never reach InsertHeadOfShowing, which
  // uses Matches whenever its size fits the statistic.
  prognoz.Matches.clear();
  // With M at least R the selection is the whole table, and Matches stays empty.
  if (m >= rows) {
    prognoz.AutoTable = table;
    return;
  }
  // Reset before the m <= 0 return, so a zero M leaves an empty AutoTable rather than the previous
  // one.
  prognoz.AutoTable.Reset(table.RowLength());
  if (m <= 0) return;
  const std::vector<int64_t> indices = AutoIndices(rows, m, seed);
  // A false return from the second walk leaves partial rows in AutoTable; they are discarded by
  // the reset below, and the picks then come from the stored rows.
  if (capped && prognoz.PickSurvivors(indices, drawBalls, prognoz.AutoTable, progress)) return;
  prognoz.AutoTable.Reset(table.RowLength());
  prognoz.AutoTable.Reserve(m);
  // When capped, `indices` span every survivor and can point past the stored rows, so a fresh set
  // of indices is drawn over the table's own row count.
  for (const int64_t index : capped ? AutoIndices(table.RowCount(), m, seed) : indices)
    prognoz.AutoTable.AppendRow(table.Row(index).data());
}

QString MatchMark(int e) {
  // Zero and one hit share the dot; five or more repeat "!!" e times, so e = 5 gives ten
  // exclamation marks after the eight spaces.
  switch (e) {
    case 0:
    case 1:
      return u"        ."_s;
    case 2:
      return u"        **"_s;
    case 3:
      return u"        3 --*"_s;
    case 4:
      return u"        4 ====*"_s;
    default:
      return u"        "_s + RepeatText(e, u"!!"_s);
  }
}

void PrintCombinationList(TReportPane& pane, const TCombinationTable& table,
                          const iArray& drawBalls, THost* host) {
  const int64_t rows = table.RowCount();
  if (rows == 0) return;
  const int k = table.RowLength();
  // Above kMaxDirectListRows the lines go in without highlights, whatever the number of hits.
  const bool highlight = rows <= kMaxDirectListRows;
  const std::array<bool, 256> drawn = BallSet(drawBalls);
  std::array<QString, 16> marks;  // e is at most the row length; rows longer are rare
  pane.AddLine(QString());
  pane.AddLine(TText::tr("      No.") + PadRight(4 * k + 9, TText::tr("        Numbers")) +
               u"   Win"_s);
  constexpr int kPart1 = 11;  // the row number in 8 characters and three spaces
  QString line;
  for (int64_t n = 0; n < rows; ++n) {
    const std::span<const uint8_t> row = table.Row(n);
    line.clear();
    // Each line is the 1-based row number padded to 8 characters, six spaces, then each ball
    // padded to 4 characters, then the match mark.
    AppendIntPadLeft(line, n + 1, 8);
    line += u"      "_s;  // the end of part 1 and the start of part 2
    int e = 0;
    for (uint8_t ball : row) {
      AppendIntPadLeft(line, ball, 4);
      // The ball is a uint8_t, so indexing the 256-entry table cannot go out of range; true adds 1
      // to e.
      e += drawn[ball];
    }
    const int partTwoEnd = static_cast<int>(line.size());
    const size_t markIndex = static_cast<size_t>(e);
    // Marks are built once per hit count and reused; a hit count of 16 or more is built anew each
    // time.
    if (markIndex < marks.size()) {
      if (marks[markIndex].isEmpty()) marks[markIndex] = MatchMark(e);
      line += marks[markIndex];
    } else {
      line += MatchMark(e);
    }
    const int index = pane.AddLine(line);
    // The highlighted span runs from kPart1 to the end of the ball columns, so the mark text is
    // never searched; rows without a hit are skipped.
    if (highlight && e > 0)
      HighlightNumbers(drawBalls, index, kPart1, QStringView(line).mid(kPart1, partTwoEnd - kPart1),
                       clRed, pane);
    // The window shows a long list while it is written.
    if (host != nullptr && (n & 4095) == 4095 && !host->Progress(n, rows)) return;
  }
}

QString FilterStatisticLine(const TFiltersStatistics& statistics, int i, QChar decimalSeparator) {
  const TFilterCount& count = At(statistics, i);
  const int64_t a = count.Accepted, d = count.Denied;
  QString line = TText::tr("   Accepted= ") + PadLeft(11, Grouped(a)) +
                 TText::tr("       Denied= ") + PadLeft(11, Grouped(d));
  // The percentage is written only when something was denied, which also keeps a + d above zero; a
  // = 750, d = 250 gives "-25.0 %" with the host's decimal separator.
  if (d > 0) {
    const QString percent = DecimalText(static_cast<double>(d) / static_cast<double>(a + d) * 100.0,
                                        1, decimalSeparator);
    line += u"   "_s + PadLeft(9, u'-' + percent + u" %"_s);
  }
  return line;
}

void PrintFiltersStatistics(TMainPrognoz& prognoz, const iArray& drawBalls, QChar decimalSeparator,
                            TReportPane& out) {
  out.Clear();
  out.AddLine(QString());
  out.AddLine(TText::tr("Filters statistic:"));
  AddBallsLine(out, TText::tr("Available numbers:     "), prognoz.SourceRange, drawBalls);

  const std::array<bool, 256> available = BallSet(prognoz.SourceRange);
  iArray unavailable;
  // Unavailable means in 1..MaxBall but absent from SourceRange; ball 0 is never listed.
  for (int ball = 1; ball <= prognoz.MaxBall && ball < 256; ++ball)
    if (!At(available, ball)) unavailable.push_back(ball);
  AddBallsLine(out, TText::tr("Unavailable numbers:   "), unavailable, drawBalls);

  // Every ball of some stored row; the scan stops once every available ball was seen.
  std::array<bool, 256> used{};
  size_t usedCount = 0;
  const TCombinationTable& table = prognoz.PrognozTable;
  // Rows are scanned only until as many distinct balls were seen as SourceRange holds, so a large
  // table usually stops early.
  for (int64_t i = 0; i < table.RowCount() && usedCount < prognoz.SourceRange.size(); ++i)
    for (uint8_t ball : table.Row(i))
      if (!used[ball]) {
        used[ball] = true;
        ++usedCount;
      }
  iArray usedBalls;
  for (size_t ball = 1; ball < used.size(); ++ball)
    if (used[ball]) usedBalls.push_back(static_cast<int32_t>(ball));
  AddBallsLine(out, TText::tr("Used numbers:          "), usedBalls, drawBalls);

  out.AddLine(u" "_s);
  TFiltersStatistics& statistics = prognoz.FiltersStatistics;
  // The combinations filter 1 saw stand for the total tested.
  const int64_t tested = statistics[1].Accepted + statistics[1].Denied;
  out.AddLine(TText::tr("Total combinations:                                ") +
              PadLeft(11, Grouped(tested)));
  for (int index : kReportedFilters)
    out.AddLine(FilterLabel(index) + FilterStatisticLine(statistics, index, decimalSeparator));
  out.AddLine(u"-------------------------------------------"_s);
  // Overwrites index 0 of the forecast's own statistics: filter 19's survivors are taken as the
  // overall accepted count, and the rest of the tested total as denied.
  statistics[0].Accepted = statistics[19].Accepted;
  statistics[0].Denied = tested - statistics[0].Accepted;
  out.AddLine(TText::tr("Common statistic:                             ") +
              FilterStatisticLine(statistics, 0, decimalSeparator));
  out.AddLine(QString());
}

void AppendFiltersStatistics(TReportPane& result, const TReportPane& filtersStatistic) {
  result.Append(filtersStatistic);
}

namespace {

// The statistics of all filtered combinations, inserted at the top; then the title line.
void InsertHeadOfShowing(TMainPrognoz& prognoz, const iArray& drawBalls, TWinStatistic& statistic,
                         TReportPane& pane) {
  statistic.Zagolovok = TText::tr("Win statistic of all filtered combinations:");
  // ReLoad counts only the stored rows; the lines below replace those counts when the table holds
  // just the first survivors.
  statistic.ReLoad(prognoz.PrognozTable, drawBalls);
  // A table of the first survivors only: the counts of the second walk cover every one.
  const int64_t all = prognoz.NumCombFiltered;
  const bool whole = all == prognoz.PrognozTable.RowCount();
  // Without draw balls there are no matches to count, so the single entry is the number of all
  // survivors.
  if (!whole && drawBalls.empty()) statistic.WinStat = {static_cast<int32_t>(all)};
  // The second walk's match counts are used only when there is one per hit count the statistic
  // holds; otherwise the stored rows' counts stay.
  if (!whole && !drawBalls.empty() && prognoz.Matches.size() == statistic.WinStat.size())
    for (size_t m = 0; m < prognoz.Matches.size(); ++m)
      statistic.WinStat[m] = static_cast<int32_t>(prognoz.Matches[m]);
  // TotalComb is set to every survivor only when the counts cover them all; otherwise the note
  // line says the statistics cover just the stored prefix.
  const bool counted = whole || drawBalls.empty() || !prognoz.Matches.empty();
  if (counted) statistic.TotalComb = all;
  statistic.Print(pane, 0);
  if (!counted)
    pane.InsertLine(1, TText::tr("(the first %1 of %2 combinations in walk order)")
                           .arg(Grouped(prognoz.PrognozTable.RowCount()), Grouped(all)));
  pane.InsertLine(0, ForecastTitle(prognoz.NextTira));
  pane.InsertLine(1, QString());
}

}  // namespace

void ShowForecastAuto(TForecastState& state, const iArray& drawBalls, QChar decimalSeparator,
                      TReportPane& pane) {
  TMainPrognoz& prognoz = state.MainPrognoz;
  // No host is passed: the selection holds at most kNumCombiShowMax rows, so the list needs no
  // progress or cancel.
  PrintCombinationList(pane, prognoz.AutoTable, drawBalls);
  TWinStatistic statistic;
  statistic.DecimalSeparator = decimalSeparator;
  // The same statistic object is reused by InsertHeadOfShowing, which sets its own heading and
  // reloads it with the whole table.
  statistic.Zagolovok = TText::tr("Win statistic of the pool \"Auto Forecast\":");
  statistic.ReLoad(prognoz.AutoTable, drawBalls);
  statistic.Print(pane, 0);
  pane.InsertLine(0, QString());
  InsertHeadOfShowing(prognoz, drawBalls, statistic, pane);
  AppendFiltersStatistics(pane, state.FiltersStatistic);
  // The export follows what was listed: the selection here, the stored table in ShowForecastAll.
  prognoz.ExportTable = prognoz.AutoTable;
}

void ShowForecastAll(TForecastState& state, const iArray& drawBalls, QChar decimalSeparator,
                     TReportPane& pane, THost* host) {
  TMainPrognoz& prognoz = state.MainPrognoz;
  PrintCombinationList(pane, prognoz.PrognozTable, drawBalls, host);
  TWinStatistic statistic;
  statistic.DecimalSeparator = decimalSeparator;
  InsertHeadOfShowing(prognoz, drawBalls, statistic, pane);
  AppendFiltersStatistics(pane, state.FiltersStatistic);
  prognoz.ExportTable = prognoz.PrognozTable;
}

namespace {

// The line after the title that says how many tickets the shown table makes with the second
// pool's balls.
void InsertPlayedCount(const TForecastState& state, TReportPane& pane) {
  if (!state.Second.Chosen()) return;
  // PlayedCountText is given the rows of the table just listed, since ExportTable was set by the
  // layout before this call.
  pane.InsertLine(2, PlayedCountText(state.MainPrognoz.ExportTable.RowCount(), state.Second));
  pane.InsertLine(3, QString());
}

}  // namespace

iArray2D ForecastExportRows(const TForecastState& state) {
  return PlaySecondPool(state.MainPrognoz.ExportTable.ToRows(), state.Second);
}

TForecastShown ShowForecast(const TLottery& lottery, const TForecastParams& params,
                            TForecastState& state, TReportPane& pane, THost& host) {
  TMainPrognoz& prognoz = state.MainPrognoz;
  pane.Clear();
  // Emptied before any early return, so a showing that stops here exports nothing.
  prognoz.ExportTable.Reset(0);
  TSecondChoiceRead second =
      ReadSecondChoice(params.SecondBalls, lottery.Second, params.SecondPlay);
  state.Second = std::move(second.Choice);
  if (!second.Fault.isEmpty()) {
    host.ShowMessage(second.Fault);
    return TForecastShown::None;
  }
  // NumCombiShow is taken into range: 0 becomes 1 and 900 becomes 500.
  prognoz.NumCombAuto = std::clamp(params.NumCombiShow, kNumCombiShowMin, kNumCombiShowMax);
  GetPrognozAuto(prognoz, params.Seed, DrawOf(lottery, prognoz),
                 [&host](int64_t done, int64_t total) { return host.Progress(done, total); });
  // Checked after GetPrognozAuto: with an empty table the selection is empty too, and only the
  // filter statistics go into the pane.
  if (prognoz.PrognozTable.IsEmpty()) {
    host.ShowMessage(NoForecastMessage());
    // After a run that kept nothing the statistics show which filter denied it all.
    AppendFiltersStatistics(pane, state.FiltersStatistic);
    return TForecastShown::None;
  }
  const iArray drawBalls = DrawOf(lottery, prognoz);
  const QChar separator = host.DecimalSeparator();
  // The whole list is shown only when the user did not ask for the selection alone and at most
  // kMaxShownCombinations rows are stored; otherwise the selection is shown, and the too-many
  // message appears only when the whole list was wanted.
  if (!params.AutoOnly && prognoz.PrognozTable.RowCount() <= kMaxShownCombinations) {
    ShowForecastAll(state, drawBalls, separator, pane, &host);
    InsertPlayedCount(state, pane);
    return TForecastShown::All;
  }
  if (!params.AutoOnly)
    host.ShowMessage(
        TooManyToShowMessage(prognoz.NumCombTotal, prognoz.NumCombFiltered, prognoz.NumCombAuto));
  ShowForecastAuto(state, drawBalls, separator, pane);
  InsertPlayedCount(state, pane);
  return TForecastShown::Auto;
}

QString ForecastTitle(int nextTira) {
  return TText::tr("Ball forecast for draw No. %1").arg(nextTira);
}

void WriteForecastTitle(int nextTira, TReportPane& pane) {
  pane.AddLine(TText::tr("Ball forecast for draw No.: %1").arg(nextTira));
  pane.AddLine(u"The Draw # "_s + QString::number(nextTira) + u" lotto prediction:"_s);
}

TForecastRunResult RunForecast(const TLottery& lottery, TForecastParams& params,
                               TForecastState& state, TReportPane& pane, THost& host) {
  TForecastRunResult result;
  TMainPrognoz& prognoz = state.MainPrognoz;
  const int t = params.NextTira;
  pane.Clear();
  // The title is written before the walk, so it is in the pane while the walk runs.
  WriteForecastTitle(t, pane);

  // The previous forecast and its statistics are dropped before any check, so a refused run leaves
  // none of the old forecast behind.
  prognoz.Clear();
  state.FiltersStatistic.Clear();
  state.Second = {};
  // Read here only to refuse bad balls before walking; state.Second stays empty until ShowForecast
  // reads the choice again.
  if (const QString fault =
          ReadSecondChoice(params.SecondBalls, lottery.Second, params.SecondPlay).Fault;
      !fault.isEmpty()) {
    host.ShowMessage(fault);
    return result;  // nothing walked: the balls to play are to be given again
  }
  prognoz.NextTira = t;
  prognoz.CombiSize = lottery.BallsInDraw;
  prognoz.SourceRange =
      AvailableBalls(params.AvailableBalls, lottery.MaxBall, &params.AvailableBalls);
  if (std::ssize(prognoz.SourceRange) < prognoz.CombiSize) {
    host.ShowMessage(FewAvailableBallsMessage(prognoz.SourceRange, prognoz.CombiSize));
    prognoz.Clear();
    return result;  // nothing to walk: no combination holds the draw's count of balls
  }
  if (const std::optional<TFilterFault> fault = FilterFieldsFault(params.Fields)) {
    host.ShowMessage(FilterFaultMessage(*fault));
    prognoz.Clear();
    return result;  // nothing walked: the field is to be written again
  }
  // A cut range is reported but does not stop the run; the walk goes on with the cut filters.
  if (!prognoz.SetFilters(lottery, params.Fields)) {
    result.RangeCut = true;
    host.ShowMessage(RangeCutMessage());
  }
  prognoz.Threads = params.Threads;
  // Without a caller's progress the walk reports to the host through a lambda that holds the host
  // by reference.
  prognoz.Progress =
      params.Progress ? params.Progress : TWalkProgress([&host](int64_t done, int64_t total) {
        return host.Progress(done, total);
      });
  // A false return means the walk was cancelled; the partial forecast is then cleared and nothing
  // is shown.
  const bool complete = prognoz.Walk(&host);
  prognoz.Progress = nullptr;  // it refers to the host of this run
  if (!complete) {
    prognoz.Clear();
    result.Cancelled = true;
    return result;
  }
  // The statistics go into the hidden pane first, because both layouts of ShowForecast append that
  // pane below the list.
  PrintFiltersStatistics(prognoz, DrawOf(lottery, prognoz), host.DecimalSeparator(),
                         state.FiltersStatistic);
  result.Shown = ShowForecast(lottery, params, state, pane, host);
  return result;
}
