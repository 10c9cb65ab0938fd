/*
 * Lists fotons (fixed-size groups of source balls) and finds how many draws ago each last flashed,
 * using one bit mask per ball over the draw table. ForEachCombination walks the sorted,
 * deduplicated source in lexicographic order and hands each foton to a visitor. TDrawMasks answers
 * skips and per-draw counts. TFlash keeps a whole flash in memory, while TSkipsListing walks the
 * combinations again instead of storing them. The skip list runs CountPassing, Shown, Listed and
 * Write in that order, because the cut and the sorted selection need the counts of the first pass;
 * long walks report through TProgress and stop when the host declines.
 */
#include "engine/analyses/Fotons.h"

#include <QCoreApplication>
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/base/Combinatorics.h"
#include "engine/base/Host.h"
#include "engine/stats/Frequency.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Skips)
};

// Larger than any skip a table can give, so never-flashed fotons sort after every flashed one.
constexpr int kNeverFlashed = 99'999'999;  // how SortBySkip ranks a skip of 0

int SortKey(int skip) { return skip < 1 ? kNeverFlashed : skip; }

// The last line of a listing that shows `shown` of its `total` lines.
QString ListCutLine(int64_t shown, int64_t total, bool filtered) {
  // Both counts go through GroupThousands; only the filtered variant also suggests the Filter and
  // the History.
  return (filtered ? TText::tr("List cut: %1 of %2 lines shown. Narrow it with the Filter, fewer "
                               "available numbers or a shorter History.")
                   : TText::tr("List cut: %1 of %2 lines shown. Narrow it with fewer available "
                               "numbers."))
      .arg(GroupThousands(QString::number(shown)), GroupThousands(QString::number(total)));
}

// Visits every size-combination of the ascending source, in lexicographic order, until the
// visitor returns false. Size 0 gives one empty combination; a short source gives none.
template <typename TVisit>
void ForEachCombination(const iArray& source, int size, TVisit visit) {
  const int n = static_cast<int>(source.size());
  if (size < 0 || size > n) return;
  TFoton foton;
  // position holds the source indexes of the current combination, starting at 0, 1, …, size − 1;
  // it has room for four, the largest foton.
  std::array<int, 4> position{};
  for (int i = 0; i < size; ++i) At(position, i) = i;
  for (int index = 0;; ++index) {
    for (int i = 0; i < size; ++i)
      At(foton.Quantums, i) = static_cast<uint8_t>(At(source, position[static_cast<size_t>(i)]));
    // Index and IndexSort both take the walk's count, which is the foton's place in lexicographic
    // order.
    foton.Index = foton.IndexSort = index;
    if (!visit(foton)) return;
    // Finds the rightmost position that can still move right (position i may reach n − size + i),
    // advances it and resets every later one just after it. Example, n 5, size 3: 0 3 4 gives i 0,
    // then 1 2 3. When no position can move, the last combination has been visited.
    int i = size - 1;
    while (i >= 0 && At(position, i) == n - size + i) --i;
    if (i < 0) return;
    ++At(position, i);
    for (int j = i + 1; j < size; ++j) At(position, j) = At(position, j - 1) + 1;
  }
}

iArray SortedSource(iArray source) {
  // Sorting then unique drops duplicate balls; balls outside 1 .. 255 are removed because Quantums
  // stores them as uint8_t and the masks are only set for 1 .. 255.
  std::sort(source.begin(), source.end());
  source.erase(std::unique(source.begin(), source.end()), source.end());
  std::erase_if(source, [](int32_t ball) { return ball < 1 || ball > 255; });
  return source;
}

}  // namespace

TFotonKind FotonKindOf(int fotonType) {
  // The code's units digit is the size and its tens digit the Porog, so 23 gives Size 3 and Porog
  // 2.
  for (const int code : {11, 12, 13, 14, 22, 23, 24, 33, 34, 44})
    if (code == fotonType) return {fotonType % 10, fotonType / 10};
  return {};
}

int FotonTypeOfName(QStringView name) {
  // Spaces are removed from the name and from each known name, and case is ignored, so "drop2.3"
  // matches "Drop 2.3".
  QString squeezed = name.toString();
  squeezed.remove(u' ');
  for (size_t i = 0; i < std::size(kFotonKinds); ++i) {
    QString item = QString::fromUtf16(kFotonKindNames[i]);
    item.remove(u' ');
    if (squeezed.compare(item, Qt::CaseInsensitive) == 0) return kFotonKinds[i];
  }
  return 0;
}

// One mask per possible byte value, each of ceil(rows / 64) words: 130 rows take 3 words.
TDrawMasks::TDrawMasks(const TLottery& lottery) : m_ball(256) {
  m_rows = static_cast<int64_t>(lottery.Tirazhi.size());
  m_first = lottery.FirstTira;
  m_words = static_cast<size_t>((m_rows + 63) / 64);
  for (auto& mask : m_ball) mask.assign(m_words, 0);
  for (int64_t r = 0; r < m_rows; ++r) {
    const iArray& row = At(lottery.Tirazhi, r);
    // Entries from index 1 of a row are taken as balls, and values outside 1 .. 255 are skipped.
    // Row r sets bit r & 63 of word r >> 6.
    for (size_t i = 1; i < row.size(); ++i)
      if (row[i] >= 1 && row[i] <= 255)
        At(m_ball, row[i])[static_cast<size_t>(r >> 6)] |= uint64_t{1} << (r & 63);
  }
}

int TDrawMasks::Skip(const TFoton& foton, TFotonKind kind, int64_t next) const {
  const int64_t last = next - 1 - m_first;  // the row of draw next - 1
  // A next whose previous draw lies outside the table gives 0, the same as a foton that never
  // flashed.
  if (last < 0 || last >= m_rows) return 0;
  const std::vector<uint64_t>* balls[4] = {};
  for (int i = 0; i < kind.Size; ++i) balls[i] = &m_ball[At(foton.Quantums, i)];
  // The subsets of Porog balls: a draw flashes the foton when it holds all balls of one.
  std::array<unsigned, 6> subsets{};
  int subsetCount = 0;
  // For Size 4 and Porog 2 this gives the six two-ball subsets, which fill the array; every other
  // kind needs fewer.
  for (unsigned subset = 0; subset < (1u << kind.Size); ++subset)
    if (std::popcount(subset) == kind.Porog) At(subsets, subsetCount++) = subset;
  // Scans words from the one holding row last down to word 0. In each word, flash gets a bit for
  // every row that holds all balls of at least one subset.
  for (int64_t w = last >> 6; w >= 0; --w) {
    uint64_t flash = 0;
    for (int s = 0; s < subsetCount; ++s) {
      uint64_t all = ~uint64_t{0};
      for (int i = 0; i < kind.Size; ++i)
        if (At(subsets, s) >> i & 1) all &= (*balls[i])[static_cast<size_t>(w)];
      flash |= all;
    }
    // In the first word scanned, bits above row last belong to draws at or after next and are
    // masked off.
    if (w == last >> 6) flash &= ~uint64_t{0} >> (63 - (last & 63));
    // The highest set bit is the newest flash. Example: m_first 1, next 72 (last row 70), a flash
    // only in row 65: w 1, bit 1, skip 72 − (1 + 64 + 1) = 6.
    if (flash != 0)
      return static_cast<int>(next - (m_first + w * 64 + 63 - std::countl_zero(flash)));
  }
  return 0;
}

int TDrawMasks::Count(const TFoton& foton, TFotonKind kind, int64_t d) const {
  // Draws outside the table count 0 instead of indexing past the masks.
  if (!InTable(d)) return 0;
  const int64_t r = d - m_first;
  int count = 0;
  for (int i = 0; i < kind.Size; ++i)
    count += (m_ball[At(foton.Quantums, i)][static_cast<size_t>(r >> 6)] >> (r & 63)) & 1;
  return count;
}

void TFlash::Rebuild(iArray source) {
  // Replaces the whole list; the new fotons carry Skip 0 until Refresh computes their skips.
  Fotons.clear();
  ForEachCombination(SortedSource(std::move(source)), Kind().Size, [this](const TFoton& foton) {
    Fotons.push_back(foton);
    return true;
  });
}

void TFlash::Refresh(const TDrawMasks& masks) {
  for (size_t i = 0; i < Fotons.size(); ++i) {
    TFoton& foton = Fotons[i];
    // Index and IndexSort go back to list order, Win is cleared and FilterOn set, so a SetWin or
    // SortBySkip made before this call is undone.
    foton.Index = foton.IndexSort = static_cast<int>(i);
    foton.Skip = masks.Skip(foton, Kind(), Otbor.Next);
    foton.Win = false;
    foton.FilterOn = true;
  }
}

void TFlash::SetWin(const iArray& result) {
  // An empty result leaves every Win as it was.
  if (result.empty()) return;
  const TFotonKind kind = Kind();
  for (TFoton& foton : Fotons) {
    int hits = 0;
    for (int i = 0; i < kind.Size; ++i)
      hits += std::count(result.begin(), result.end(), At(foton.Quantums, i)) > 0;
    foton.Win = hits >= kind.Porog;
  }
}

void TFlash::SortBySkip() {
  // Fotons keeps its order; only each foton's IndexSort changes, to its rank in a stable sort, so
  // ties keep list order.
  std::vector<int> order(Fotons.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    return SortKey(At(Fotons, a).Skip) < SortKey(At(Fotons, b).Skip);
  });
  for (size_t rank = 0; rank < order.size(); ++rank)
    At(Fotons, order[rank]).IndexSort = static_cast<int>(rank);
}

void AppendQuantums(QString& out, const TFoton& foton, TFotonKind kind, int maxBall) {
  const qsizetype start = out.size();
  for (int i = 0; i < kind.Size; ++i)
    AppendIntPadLeft(out, At(foton.Quantums, i), BallWidth(maxBall));
  while (out.size() - start < 15) out += u' ';
}

void AppendSeries(QString& out, const TFoton& foton, TFotonKind kind, const TDrawMasks& masks,
                  const TOtborFlash& otbor) {
  for (int k = 1; k <= otbor.Okno; ++k) {
    // k 1 is draw Next − 1, so the series reads newest first.
    const int64_t d = int64_t{otbor.Next} - k;
    if (!masks.InTable(d)) break;
    const int count = masks.Count(foton, kind, d);  // at most 4 balls: one digit
    // A draw shows its count only when it flashes the foton; counts below Porog show a dot.
    // Example, Porog 2: counts 0, 1, 2, 3 show . . 2 3.
    out += count >= kind.Porog && count > 0 ? QChar(u'0' + count) : QChar(u'.');
    if (k % 10 == 0) out += u' ';
  }
}

namespace {

// One line of the skip list, built in place in a string of its final size.
QString SkipLine(int64_t number, const TFoton& foton, TFotonKind kind, const TDrawMasks& masks,
                 const TOtborFlash& otbor, int maxBall) {
  QString line;
  // 64 covers the fixed columns and the balls; the series takes one character per entry plus a
  // space every ten.
  line.reserve(64 + otbor.Okno + otbor.Okno / 10);
  AppendIntPadLeft(line, number, 5);
  line += u"   "_s;
  AppendQuantums(line, foton, kind, maxBall);
  line += u"       "_s;
  // A never-flashed foton shows a dot in the skip column.
  if (foton.Skip < 1)
    line += u"    ."_s;
  else
    AppendIntPadLeft(line, foton.Skip, 5);
  line += foton.Win ? u"       X      "_s : u"       .      "_s;
  AppendSeries(line, foton, kind, masks, otbor);
  return line;
}

const QString kSkipsHeader = u"  ###   Combinations           Skip      Win     <-- Series <--"_s;

}  // namespace

namespace {

// Every 4096th step asks the host whether to go on.
class TProgress {
public:
  TProgress(THost* host, int64_t total) : m_host(host), m_total(total) {}
  bool Step() {
    ++m_done;
    // With no host, or between multiples of 4096, the host is not asked. Once a stop is asked for,
    // every later step reports it.
    if (m_host == nullptr || (m_done & 4095) != 0) return !m_stopped;
    if (!m_host->Progress(m_done, m_total)) m_stopped = true;
    return !m_stopped;
  }
  bool Stopped() const { return m_stopped; }
  // Lets the caller extend the total once more steps are known, as ShowSkipsList does for the
  // written lines.
  void AddSteps(int64_t steps) { m_total += steps; }

private:
  THost* m_host;
  int64_t m_total, m_done = 0;
  bool m_stopped = false;
};

}  // namespace

namespace {

// The skip list of the fotons of a kind: which pass the filter and how many, the ones the
// bounds of a listing leave room for (by skip when sorted), and their lines.
class TSkipsListing {
public:
  TSkipsListing(const TLottery& lottery, const TSkipsParams& params, THost* host)
      : m_lottery(lottery),
        m_masks(lottery),
        m_kind(FotonKindOf(params.FotonType)),
        m_source(SortedSource(AvailableBalls(params.AvailableBalls, lottery.MaxBall, nullptr))),
        m_drawT(lottery.DrawBalls(params.NextTira)),
        m_allowed(params.Filtered ? TNumberRanges::Parse(params.Filter) : TNumberRanges()),
        m_progress(host, 2 * BinomialCount(static_cast<int>(m_source.size()), m_kind.Size)) {
    m_otbor.Next = params.NextTira;
    m_otbor.Okno = std::clamp(params.History, kSkipsHistoryMin, kSkipsHistoryMax);
    m_otbor.FotonType = params.FotonType;
    m_otbor.SeriesOn = true;
  }

  bool Stopped() const { return m_progress.Stopped(); }
  void AddSteps(int64_t steps) { m_progress.AddSteps(steps); }

  // Pass 1: how many fotons pass, and how many of each skip (for the sorted order's cut).
  int64_t CountPassing() {
    // Index k counts skip k for k from 1 to the row count. The last index, one past the largest
    // possible skip, counts never-flashed fotons (see Key). Index 0 stays unused.
    m_perSkip.assign(m_lottery.Tirazhi.size() + 2, 0);
    int64_t passing = 0;
    ForEachCombination(m_source, m_kind.Size, [&](TFoton foton) {
      foton.Skip = m_masks.Skip(foton, m_kind, m_otbor.Next);
      if (Passes(foton)) {
        ++passing;
        ++m_perSkip[Key(foton)];
      }
      // A stop from the host ends the walk; the caller checks Stopped before using the count.
      return m_progress.Step();
    });
    return passing;
  }

  // How many lines fit the bounds: each line of a run has the same length.
  int64_t Shown(int64_t passing) const {
    // The series runs back over the history until the table's first draw.
    const int64_t entries = m_masks.InTable(int64_t{m_otbor.Next} - 1)
                                ? std::min<int64_t>(m_otbor.Okno, m_masks.RowsBefore(m_otbor.Next))
                                : 0;
    // The terms follow SkipLine: number and gap 8, balls, 7 spaces, skip 5, then 5 + 3 + 6 for the
    // win column, and the series with its spaces. Example: 15 ball characters and 100 entries give
    // 159 characters, so at most 628,930 lines fit the character cap.
    const int64_t lineChars = 8 + QuantumsChars() + 7 + 5 + 5 + 3 + 6 + entries + entries / 10;
    return std::min(
        {passing, kMaxSkipListLines - 2, kMaxSkipListChars / std::max<int64_t>(lineChars, 1)});
  }

  // Pass 2: the fotons shown, in display order: the first ones in walk order, or, sorted,
  // every skip below the one where the cut falls and of that skip the first ones.
  std::vector<TFoton> Listed(int64_t shown, bool sort) {
    std::vector<TFoton> listed;
    listed.reserve(static_cast<size_t>(shown));
    if (!sort) {
      ForEachCombination(m_source, m_kind.Size, [&](TFoton foton) {
        foton.Skip = m_masks.Skip(foton, m_kind, m_otbor.Next);
        if (Passes(foton)) listed.push_back(foton);
        // Unsorted, the list is the first `shown` passing fotons in walk order, and the walk stops
        // once it has them.
        return m_progress.Step() && static_cast<int64_t>(listed.size()) < shown;
      });
      return listed;
    }
    int64_t room = shown;
    size_t cutKey = 0;
    // Finds the skip key where the cut falls, leaving room as the number of that key's fotons that
    // still fit. Example: 3 fotons of skip 1, 5 of skip 2, shown 6: key 1 leaves room 3, key 2
    // holds 5 ≥ 3, so cutKey is 2 and room is 3. If no key fills the room, cutKey stays 0 and
    // every passing foton is kept.
    for (size_t key = 1; key < m_perSkip.size(); ++key) {
      if (m_perSkip[key] >= room) {
        cutKey = key;
        break;
      }
      room -= m_perSkip[key];
    }
    int64_t atCut = 0;
    ForEachCombination(m_source, m_kind.Size, [&](TFoton foton) {
      foton.Skip = m_masks.Skip(foton, m_kind, m_otbor.Next);
      if (!Passes(foton)) return true;
      const size_t key = Key(foton);
      // Keys below the cut go in whole. Of the cut key, only the first room fotons in walk order
      // go in, counted by atCut.
      if (cutKey == 0 || key < cutKey || (key == cutKey && atCut++ < room)) listed.push_back(foton);
      return m_progress.Step();
    });
    // The walk gave lexicographic order; a stable sort by skip keeps that order within each skip,
    // with never-flashed fotons last.
    std::stable_sort(listed.begin(), listed.end(), [](const TFoton& a, const TFoton& b) {
      return SortKey(a.Skip) < SortKey(b.Skip);
    });
    return listed;
  }

  // The lines: short lists with the balls of draw T in red, long ones in one go (with the
  // cut line when some passing fotons are left out).
  void Write(std::vector<TFoton>& listed, int64_t shown, int64_t passing, TReportPane& pane) {
    // This path writes no cut line. Each line marks draw T's balls in red over the balls column,
    // which starts at character 8.
    if (passing <= 8000) {
      pane.AddLine(kSkipsHeader);
      for (size_t i = 0; i < listed.size(); ++i) {
        Win(listed[i]);
        const QString line = Line(i, listed[i]);
        const int index = pane.AddLine(line);
        HighlightNumbers(m_drawT, index, 8, QStringView(line).mid(8, QuantumsChars()), clRed, pane);
      }
      return;
    }
    // Added one by one (the pane keeps them compactly), telling the host as they come, so
    // that the window shows the list while it grows.
    pane.AddLine(kSkipsHeader);
    for (size_t i = 0; i < listed.size(); ++i) {
      Win(listed[i]);
      pane.AddLine(Line(i, listed[i]));
      // A stop leaves the pane with the lines written so far and no cut line.
      if (!m_progress.Step()) return;
    }
    if (shown < passing) pane.AddLine(ListCutLine(shown, passing, true));
  }

private:
  bool Passes(const TFoton& foton) const {
    // An empty range set means no filter.
    return m_allowed.IsEmpty() || m_allowed.Contains(foton.Skip);
  }
  // Never-flashed fotons (skip 0) sort last.
  size_t Key(const TFoton& foton) const {
    // Skips of 1 or more map to themselves; 0 maps to the last counter, after every real skip.
    return foton.Skip < 1 ? m_perSkip.size() - 1 : static_cast<size_t>(foton.Skip);
  }
  // At least 15, matching the padding in AppendQuantums.
  int QuantumsChars() const { return std::max(15, m_kind.Size * BallWidth(m_lottery.MaxBall)); }
  void Win(TFoton& foton) const {
    int hits = 0;
    for (int i = 0; i < m_kind.Size; ++i)
      hits += std::count(m_drawT.begin(), m_drawT.end(), At(foton.Quantums, i)) > 0;
    // When draw T has no balls, no foton wins.
    foton.Win = !m_drawT.empty() && hits >= m_kind.Porog;
  }
  QString Line(size_t i, const TFoton& foton) const {
    return SkipLine(static_cast<int64_t>(i) + 1, foton, m_kind, m_masks, m_otbor,
                    m_lottery.MaxBall);
  }

  const TLottery& m_lottery;
  const TDrawMasks m_masks;
  TOtborFlash m_otbor;
  const TFotonKind m_kind;
  const iArray m_source, m_drawT;
  const TNumberRanges m_allowed;
  TProgress m_progress;
  std::vector<int64_t> m_perSkip;
};

}  // namespace

void ShowSkipsList(const TLottery& lottery, const TSkipsParams& params, TReportPane& pane,
                   THost* host) {
  // Clears first, so a stopped run leaves an empty or partial pane.
  pane.Clear();
  TSkipsListing listing(lottery, params, host);
  // CountPassing must run first: Shown needs its count, and the sorted Listed needs its per-skip
  // counts.
  const int64_t passing = listing.CountPassing();
  if (listing.Stopped()) return;
  const int64_t shown = listing.Shown(passing);
  listing.AddSteps(shown);  // the lines are written with progress too
  std::vector<TFoton> listed = listing.Listed(shown, params.Sort);
  if (listing.Stopped()) return;
  listing.Write(listed, shown, passing, pane);
}

void ShowSkipsFrequency(const TLottery& lottery, const TSkipsFrequencyParams& params,
                        TReportPane& pane, THost* host) {
  pane.Clear();
  const TDrawMasks masks(lottery);
  const TFotonKind kind = FotonKindOf(params.FotonType);
  const int H = std::clamp(params.History, kSkipsHistoryMin, kSkipsHistoryMax);
  iArray skips;
  // Each of the H draws gives C(BallsInDraw, Size) fotons, the combinations of its own balls.
  TProgress progress(host, int64_t{H} * BinomialCount(lottery.BallsInDraw, kind.Size));
  for (int k = 1; k <= H && !progress.Stopped(); ++k) {
    const int64_t d = int64_t{params.NextTira} - k;
    // For each past draw d, every combination of d's balls gets its skip relative to d, that is,
    // how long it had waited before d took it. A draw with no balls gives no combinations.
    ForEachCombination(SortedSource(lottery.DrawBalls(static_cast<int>(d))), kind.Size,
                       [&](const TFoton& foton) {
                         skips.push_back(masks.Skip(foton, kind, d));
                         return progress.Step();
                       });
  }
  // A stop discards the partial skips and prints nothing.
  if (progress.Stopped()) return;
  PrintFrequencyTable(pane, skips,
                      {.TableTitle = H == 1 ? TText::tr("Distribution of the \"Skip\" "
                                                        "parameter over the last draw:")
                                            : TText::tr("Distribution of the \"Skip\" "
                                                        "parameter over the last %1 draws:")
                                                  .arg(H),
                       .ValueTitle = u"Skip"_s,
                       .MaxPrint = params.Show20 ? 20 : 0,
                       .Sort = params.Sort,
                       .PrintFreqOrder = true},
                      params.DecimalSeparator);
  pane.AddLine(QString());
}

void ShowFlashListing(const TLottery& lottery, const TFlashListingParams& params,
                      TReportPane& pane) {
  pane.Clear();
  pane.AddLine(QString());
  pane.AddLine(TText::tr("Flash."));
  pane.AddLine(QString());
  const TFotonKind kind = FotonKindOf(params.FotonType);
  const iArray source =
      SortedSource(AvailableBalls(params.AvailableBalls, lottery.MaxBall, nullptr));
  QStringList lines;
  int64_t count = 0;
  // Each line holds the foton's balls at 5 characters each; the walk stops once kMaxSkipListLines
  // lines are made.
  ForEachCombination(source, kind.Size, [&](const TFoton& foton) {
    QString line;
    for (int i = 0; i < kind.Size; ++i) line += IntPadLeft(5, At(foton.Quantums, i));
    lines.append(line);
    return ++count < kMaxSkipListLines;
  });
  const int64_t total = BinomialCount(static_cast<int>(source.size()), kind.Size);
  // The cut line follows only when the walk stopped before the last combination.
  if (count < total) lines.append(ListCutLine(count, total, false));
  for (const QString& line : lines) pane.AddLine(line);
}

int SkipsParsec(const TLottery& lottery, int fotonType) {
  const TFotonKind kind = FotonKindOf(fotonType);
  const int N = lottery.MaxBall, K = lottery.BallsInDraw, s = kind.Size, p = kind.Porog;
  // An unknown kind has Size 0 and gives no Parsec.
  if (s == 0) return 0;
  const double b1 = Binomial(N, s), b2 = Binomial(N - p, s - p), b3 = Binomial(K, s),
               b4 = Binomial(K - p, s - p);
  // A zero binomial gives 0 instead of being divided by.
  if (b1 == 0 || b2 == 0 || b3 == 0 || b4 == 0) return 0;
  // b1 / b2 over b3 / b4 equals C(N, p) / C(K, p). Example, Double in 5 of 90: 10 × 4005 / 10 =
  // 4005; one division by 10 gives 400.5, rounded half-even to 400, which then stays.
  int64_t v = RoundHalfEven(10.0 * (b1 / b2) / (b3 / b4));
  for (int i = 0; i < 2 && v >= 1000; ++i) v = RoundHalfEven(static_cast<double>(v) / 10.0);
  // The spin edit holds 1 .. 9999: a larger V (Four in 5 of 90 gives 51,104) is its maximum.
  return static_cast<int>(std::clamp<int64_t>(v, 0, kSkipsHistoryMax));
}

int ParsecHistory(const TLottery& lottery, const TParsecParams& params) {
  const int v = SkipsParsec(lottery, params.FotonType);
  // A Parsec of 0 keeps the spin edit's earlier value.
  return v > 0 ? v : params.History;
}

void ShowParsec(const TLottery& lottery, const TParsecParams& params, TReportPane& pane) {
  pane.Clear();
  pane.AddLine(u"Parsec = "_s + QString::number(SkipsParsec(lottery, params.FotonType)));
  pane.AddLine(u"History = "_s + QString::number(ParsecHistory(lottery, params)));
}
