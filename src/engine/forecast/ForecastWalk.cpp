#include "engine/forecast/ForecastWalk.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

#include "engine/base/Combinatorics.h"
#include "engine/forecast/ForecastKernel.h"

using namespace forecast_walk;

struct TForecastWalk::TPlan : forecast_walk::TPlan {};

namespace {

// The largest chunk the walk hands out, in combinations: its rows wait in memory until the
// chunks before it are committed, so this bounds what one chunk holds (20 MB at 20 balls).
constexpr int64_t kMaxChunkCombinations = int64_t{1} << 20;
// How far past the start of the next chunk to commit the chunks being walked or waiting may
// reach, in combinations: they then hold at most this many rows, whatever the thread count.
constexpr int64_t kCommitWindowCombinations = int64_t{4} << 20;
// The most threads a walk runs per core: more only add waiting and memory.
constexpr int kMaxThreadsPerCore = 4;

struct TChunk {
  iArray Prefix;             // the first positions (0-based) of every combination in the chunk
  int64_t Combinations = 0;  // how many combinations the chunk holds
  int64_t Offset = 0;        // how many combinations come before it in walk order
};

// The chunks of the space in walk order: the subtrees of the first `minDepth` positions,
// each split into the subtrees of one more position while it is larger than
// kMaxChunkCombinations, so that chunks are small enough to wait in memory and many enough
// to share among threads.
std::vector<TChunk> Chunks(int n, int k, int minDepth) {
  std::vector<TChunk> chunks;
  iArray prefix;
  int64_t offset = 0;
  auto add = [&](auto&& self) -> void {
    const int depth = static_cast<int>(prefix.size());
    const int next = depth == 0 ? 0 : prefix.back() + 1;
    for (int q = next; q <= n - (k - depth); ++q) {
      prefix.push_back(q);
      const int64_t size = BinomialCount(n - 1 - q, k - depth - 1);
      if (depth + 1 < minDepth || (size > kMaxChunkCombinations && depth + 1 < k - 1)) {
        self(self);
      } else {
        chunks.push_back({prefix, size, offset});
        offset += size;
      }
      prefix.pop_back();
    }
  };
  if (k >= 1 && k <= n) add(add);
  return chunks;
}

bool HasPopcount() {
  static const bool has = __builtin_cpu_supports("popcnt");
  return has;
}

int ThreadCount(int requested) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return requested > 0 ? std::min(requested, kMaxThreadsPerCore * cores) : cores;
}

}  // namespace

bool TForecastWalk::Takes(int combiSize, const iArray& source) {
  const int n = static_cast<int>(source.size());
  return combiSize >= 2 && combiSize <= kMaxWalkBalls && combiSize <= n && n <= kMaxWords * 64 &&
         BinomialCount(n, combiSize) <= kMaxWalkSpace &&
         std::all_of(source.begin(), source.end(),
                     [](int32_t ball) { return ball >= 0 && ball < 256; });
}

namespace {

// Builds the lookup tables of a plan, one filter at a time. Every table answers, for what a
// prefix of K - 1 balls has so far, which last balls (a mask of positions) let the whole
// combination pass; a filter that is off allows every ball.
class TPlanBuilder {
public:
  TPlanBuilder(forecast_walk::TPlan& plan, const TMainPrognozFilters& f)
      : m_plan(plan),
        m_f(f),
        m_k(plan.K),
        m_unit{uint64_t(m_k + 1) * uint64_t(m_k + 1), uint64_t(m_k + 1), 1} {}

  // Where each ball stands, its even and class counts in the packed prefix counts (TPrefix).
  void Balls() {
    std::fill(std::begin(m_plan.PosOfBall), std::end(m_plan.PosOfBall), -1);
    const iArray* classes[3] = {&m_f.Hot, &m_f.Warm, &m_f.Cold};
    for (int q = 0; q < m_plan.N; ++q) {
      const int ball = Ball(q);
      m_plan.PosOfBall[ball] = q;
      m_plan.All.Set(q);
      (ball % 2 == 0 ? m_even : m_odd).Set(q);
      m_plan.BallCounts[ball] += ball % 2 == 0 ? Field(0) : 0;
      // A ball in several classes counts in each, as the one-by-one test counts it.
      for (int c = 0; c < 3; ++c)
        if (SortedContains(*classes[c], ball)) {
          m_plan.BallCounts[ball] += m_unit[c] << kClassShift;
          m_ballClasses[ball] |= static_cast<uint8_t>(1u << c);
        }
    }
  }

  void Even() {
    m_plan.EvenLeaf = LeafTable(m_f.Even, m_even, m_odd);
    if (m_f.Even.empty()) AllowAll(m_plan.EvenLeaf);
  }

  // Only the ball right after the prefix's last and, with ball 1 first in the prefix, MaxBall
  // add a pair to the prefix's count; a ball that is both adds two.
  void Sleepy() {
    const bool on = !m_f.Sleepy.empty();
    const int maxBall = m_plan.MaxBall;
    const int maxBallPos = maxBall >= 0 && maxBall < 256 ? m_plan.PosOfBall[maxBall] : -1;
    m_plan.SleepyLeaf.resize(m_plan.SleepyIndex(m_k, 0, 0));
    for (int pairs = 0; pairs < m_k; ++pairs)
      for (int first : {0, 1})
        for (int last = 0; last < m_plan.N; ++last) {
          TWords& mask = m_plan.SleepyLeaf[m_plan.SleepyIndex(pairs, first, last)];
          for (int q = last + 1; q < m_plan.N; ++q) {
            const int added =
                (q == last + 1 && Ball(q) == Ball(last) + 1) + (first == 1 && q == maxBallPos);
            if (!on || SortedContains(m_f.Sleepy, pairs + added)) mask.Set(q);
          }
        }
  }

  void Sum() {
    const bool on = !m_f.SumBalls.empty();
    iArray byValue = m_plan.Source;  // the largest sum of a prefix: its K - 1 largest balls
    std::sort(byValue.begin(), byValue.end(), std::greater<>());
    const int maxPrefixSum = std::accumulate(byValue.begin(), byValue.begin() + (m_k - 1), 0);
    m_plan.SumLeaf.resize(static_cast<size_t>(maxPrefixSum) + 1);
    for (int sum = 0; sum <= maxPrefixSum; ++sum)
      for (int q = 0; q < m_plan.N; ++q)
        if (!on || SortedContains(m_f.SumBalls, int64_t{sum} + Ball(q)))
          At(m_plan.SumLeaf, sum).Set(q);
  }

  void FirstLast() {
    TWords lastMask;
    for (int q = 0; q < m_plan.N; ++q)
      if (m_f.LastBall.empty() || SortedContains(m_f.LastBall, Ball(q))) lastMask.Set(q);
    for (int ball = 0; ball < 256; ++ball)
      m_plan.FirstLeaf[ball] =
          m_f.FirstBall.empty() || SortedContains(m_f.FirstBall, ball) ? lastMask : TWords{};
  }

  // The hot/warm/cold codes: a last ball adds 1 to each class it belongs to.
  void Classes() {
    const size_t states = CountStates();
    m_plan.ClassLeaf.resize(states);
    if (m_f.HotColdWinCode.empty()) {
      AllowAll(m_plan.ClassLeaf);
      return;
    }
    ForEachCountState([&](int a, int b, int c, size_t index) {
      for (int q = 0; q < m_plan.N; ++q) {
        const int in = m_ballClasses[Ball(q)];
        if (AnyCodeFits(m_f.HotColdWinCode, a + (in & 1), b + ((in >> 1) & 1), c + (in >> 2)))
          m_plan.ClassLeaf[index].Set(q);
      }
    });
  }

  // The difference zone codes: the last gap falls into some zones (a pattern of 3 bits); for
  // each count state the patterns that fit a code form a set, numbered by first appearance.
  void Zones() {
    const size_t states = CountStates();
    const bool on = !m_f.DifferencesWinCode.empty();
    std::vector<uint8_t> patterns(states);  // which gap patterns fit the zone counts, 8 bits
    if (on)
      ForEachCountState([&](int a, int b, int c, size_t index) {
        for (int pattern = 0; pattern < 8; ++pattern)
          if (AnyCodeFits(m_f.DifferencesWinCode, a + (pattern & 1), b + ((pattern >> 1) & 1),
                          c + (pattern >> 2)))
            patterns[index] |= static_cast<uint8_t>(1u << pattern);
      });
    uint8_t gapZones[256] = {};  // bit z: the gap is in difference zone z + 1
    const iArray* zones[3] = {&m_f.DiffZone1, &m_f.DiffZone2, &m_f.DiffZone3};
    for (int gap = 0; gap < 256; ++gap)
      for (int z = 0; z < 3; ++z)
        if (SortedContains(*zones[z], gap)) {
          m_plan.GapCounts[gap] += m_unit[z] << kZoneShift;
          gapZones[gap] |= static_cast<uint8_t>(1u << z);
        }
    // The empty set first: the entries no prefix reaches.
    std::vector<uint8_t> sets{0};
    m_plan.DiffSet.resize(states);
    for (size_t index = 0; index < states; ++index) {
      // States no prefix reaches (a count of K) keep the empty set of a filter that is on.
      const uint8_t set = on ? patterns[index] : uint8_t{0xff};
      auto it = std::find(sets.begin(), sets.end(), set);
      if (it == sets.end()) it = sets.insert(sets.end(), set);
      m_plan.DiffSet[index] = static_cast<uint16_t>(it - sets.begin());
    }
    m_plan.DiffSets = static_cast<int>(sets.size());
    m_plan.DiffLeaf.resize(static_cast<size_t>(m_plan.N) * sets.size());
    for (int last = 0; last < m_plan.N; ++last)
      for (int q = last + 1; q < m_plan.N; ++q) {
        const int pattern = gapZones[Ball(q) - Ball(last)];
        for (size_t id = 0; id < sets.size(); ++id)
          if (sets[id] >> pattern & 1)
            m_plan.DiffLeaf[static_cast<size_t>(last) * sets.size() + id].Set(q);
      }
  }

  void AnyRanges() {
    for (int i = 0; i < 10; ++i) {
      const iArray& set = At(m_f.AnyRange, i);
      TWords in, out;
      for (int q = 0; q < m_plan.N; ++q) {
        const int ball = Ball(q);
        if (SortedContains(set, ball)) {
          m_plan.BallAny[ball] += Field(i);
          in.Set(q);
        } else {
          out.Set(q);
        }
      }
      std::vector<TWords> leaf = LeafTable(At(m_f.AnyRangeWin, i), in, out);
      if (set.empty()) AllowAll(leaf);
      m_plan.AnyLeaf.insert(m_plan.AnyLeaf.end(), leaf.begin(), leaf.end());
    }
  }

private:
  int Ball(int q) const { return At(m_plan.Source, q); }

  // The mask of last balls whose value v makes `count + v` allowed, for every count 0..K-1:
  // `with` holds the balls that add one, `without` those that add none.
  std::vector<TWords> LeafTable(const iArray& allowed, const TWords& with,
                                const TWords& without) const {
    std::vector<TWords> table(static_cast<size_t>(m_k + 1));
    for (int count = 0; count < m_k; ++count)
      for (int word = 0; word < kMaxWords; ++word)
        At(table, count).w[word] = (SortedContains(allowed, count + 1) ? with.w[word] : 0) |
                                   (SortedContains(allowed, count) ? without.w[word] : 0);
    return table;
  }
  // The entries of a table by class or zone counts, each 0..K.
  size_t CountStates() const {
    const size_t side = static_cast<size_t>(m_k) + 1;
    return side * side * side;
  }
  void AllowAll(std::vector<TWords>& table) const {
    std::fill(table.begin(), table.end(), m_plan.All);
  }
  // Every count state (a, b, c) a prefix of K - 1 balls can reach, with its table index.
  template <typename F>
  void ForEachCountState(F&& each) const {
    for (int a = 0; a < m_k; ++a)
      for (int b = 0; b < m_k; ++b)
        for (int c = 0; c < m_k; ++c)
          each(a, b, c, static_cast<size_t>(m_plan.CountIndex(a, b, c)));
  }

  forecast_walk::TPlan& m_plan;
  const TMainPrognozFilters& m_f;
  const int m_k;
  const uint64_t m_unit[3];  // one count of class or zone i in the packed prefix counts
  TWords m_even, m_odd;
  uint8_t m_ballClasses[256] = {};  // bit c: the ball is in class c
};

}  // namespace

TForecastWalk::TForecastWalk(const TMainPrognozFilters& f, const iArray& source, int combiSize,
                             int maxBall)
    : m_plan(std::make_unique<TPlan>()) {
  if (!Takes(combiSize, source)) return;  // an empty plan: Run walks nothing
  TPlan& plan = *m_plan;
  plan.Source = source;
  plan.N = static_cast<int>(source.size());
  plan.K = combiSize;
  plan.MaxBall = maxBall;
  plan.Words = std::max(1, (plan.N + 63) / 64);
  TPlanBuilder build(plan, f);
  build.Balls();
  build.Even();
  build.Sleepy();
  build.Sum();
  build.FirstLast();
  build.Classes();
  build.Zones();
  build.AnyRanges();
}

TForecastWalk::~TForecastWalk() = default;

void TForecastWalk::PickSurvivors(std::vector<int64_t> indices) { m_pick = std::move(indices); }

void TForecastWalk::CountMatches(const iArray& drawBalls) {
  TPlan& plan = *m_plan;
  if (plan.CountMatches) return;  // counted once per ball
  plan.CountMatches = true;
  for (const int32_t ball : drawBalls) {
    if (ball < 1 || ball > 255 || plan.PosOfBall[ball] < 0) continue;  // not a source ball
    const int q = plan.PosOfBall[ball];
    if ((plan.HitMask.w[q >> 6] >> (q & 63)) & 1) continue;  // a ball listed twice
    plan.BallCounts[ball] += uint64_t{1} << kHitShift;
    plan.HitMask.Set(plan.PosOfBall[ball]);
  }
}

namespace {

// The results of the chunks, committed in walk order whatever order the threads finish them
// in: the stage counters and match counts summed, the rows stored (the first `storeLimit`, or
// the survivors at the picked indices), the progress heard.
class TCommits {
public:
  TCommits(const std::vector<TChunk>& chunks, int k, int64_t storeLimit,
           const std::vector<int64_t>& pick, TCombinationTable& table,
           const TWalkProgress& progress, int64_t total)
      : m_chunks(chunks),
        m_storeLimit(pick.empty() ? storeLimit : std::numeric_limits<int64_t>::max()),
        m_pick(pick),
        m_table(table),
        m_progress(progress),
        m_total(total),
        m_matches(static_cast<size_t>(k) + 1, 0) {
    // Picking stores every chunk's rows (the commit window bounds them) and keeps the chosen.
    m_table.Reserve(Picking() ? std::ssize(m_pick) : storeLimit);
  }

  bool Cancelled() const { return m_cancelled; }
  // Whether a chunk starting now should keep its rows.
  bool Stores() const { return m_committedRows.load() < m_storeLimit; }

  void Commit(size_t index, TChunkResult&& chunk) {
    std::lock_guard lock(m_mutex);
    m_pending.emplace(index, std::move(chunk));
    m_done += m_chunks[index].Combinations;
    for (auto it = m_pending.find(m_next); it != m_pending.end(); it = m_pending.find(m_next)) {
      Take(it->second);
      m_pending.erase(it);
      ++m_next;
    }
    if (m_progress && !m_progress(m_done, m_total)) m_cancelled = true;
    m_committed.notify_all();
  }

  // A chunk starts only when it ends within the commit window, so the rows of the chunks in
  // flight stay bounded; the chunk next to commit always starts, so the walk goes on.
  void WaitForWindow(size_t index) {
    const TChunk& chunk = m_chunks[index];
    std::unique_lock lock(m_mutex);
    m_committed.wait(lock, [&] {
      return m_cancelled || index == m_next ||
             chunk.Offset + chunk.Combinations - m_chunks[m_next].Offset <=
                 kCommitWindowCombinations;
    });
  }

  TWalkResult Result(bool countMatches) {
    TWalkResult result;
    // A filter that is off allowed every ball, so its stage already equals the one before.
    for (int s = 1; s <= 16; ++s) {
      TFilterCount& count = At(result.Statistics, kFilterOrder[s - 1]);
      count.Accepted = m_stages[s];
      count.Denied = m_stages[s - 1] - m_stages[s];
    }
    result.Filtered = m_stages[16];
    result.Cancelled = m_cancelled;
    if (countMatches) result.Matches = std::move(m_matches);
    return result;
  }

private:
  bool Picking() const { return !m_pick.empty(); }
  // The next chunk in walk order: its counters added, its rows stored or picked.
  void Take(const TChunkResult& ready) {
    const int64_t before = m_stages[16];  // the survivors of the chunks committed so far
    for (int s = 0; s <= 16; ++s) m_stages[s] += ready.Stage[s];
    for (size_t m = 0; m < m_matches.size(); ++m) m_matches[m] += ready.Matches[m];
    if (!Picking()) {
      m_table.AppendRows(ready.Rows, m_storeLimit - m_table.RowCount());
      m_committedRows = m_table.RowCount();
    }
    for (; Picking() && m_nextPick < m_pick.size() && m_pick[m_nextPick] < m_stages[16];
         ++m_nextPick)
      m_table.AppendRow(ready.Rows.Row(m_pick[m_nextPick] - before).data());
  }

  const std::vector<TChunk>& m_chunks;
  const int64_t m_storeLimit;
  const std::vector<int64_t>& m_pick;
  TCombinationTable& m_table;
  const TWalkProgress& m_progress;
  const int64_t m_total;
  std::mutex m_mutex;
  std::condition_variable m_committed;  // m_next moved on, or the walk was cancelled
  std::map<size_t, TChunkResult> m_pending;
  size_t m_next = 0, m_nextPick = 0;
  int64_t m_done = 0;
  int64_t m_stages[17] = {};
  std::vector<int64_t> m_matches;
  std::atomic<bool> m_cancelled{false};
  std::atomic<int64_t> m_committedRows{0};
};

}  // namespace

TWalkResult TForecastWalk::Run(int threads, int64_t storeLimit, const TWalkProgress& progress,
                               TCombinationTable& table, TWalkKernel kernel) {
  const TPlan& plan = *m_plan;
  table.Reset(plan.K);
  if (plan.K == 0) return {};  // a space the walk does not take
  const std::vector<TChunk> chunks = Chunks(plan.N, plan.K, std::min(2, plan.K - 1));
  TCommits commits(chunks, plan.K, storeLimit, m_pick, table, progress,
                   BinomialCount(plan.N, plan.K));
  std::atomic<size_t> nextChunk{0};
  const auto walkChunk =
      kernel == TWalkKernel::Fastest && HasPopcount() ? WalkChunkPopcnt : WalkChunkGeneric;
  auto worker = [&] {
    while (!commits.Cancelled()) {
      const size_t index = nextChunk++;
      if (index >= chunks.size()) return;
      commits.WaitForWindow(index);
      if (commits.Cancelled()) return;
      TPrefix start;
      for (int32_t position : chunks[index].Prefix) AddStartBall(plan, start, position);
      TChunkResult chunk;
      chunk.Rows.Reset(plan.K);
      walkChunk(plan, start, chunk, commits.Stores());
      chunk.Stage[0] = chunks[index].Combinations;
      commits.Commit(index, std::move(chunk));
    }
  };
  const int workers = std::min<int>(ThreadCount(threads), static_cast<int>(chunks.size()));
  std::vector<std::thread> pool;
  for (int t = 1; t < workers; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& thread : pool) thread.join();
  return commits.Result(plan.CountMatches);
}

namespace {

// Visits every combination of the positions start..n-1 taken k at a time in lexicographic
// order, one step of the odometer per combination; the checksum keeps the visits real.
int64_t CountBare(int n, int k, int start, int64_t& checksum) {
  int index[64];
  for (int i = 0; i < k; ++i) index[i] = start + i;
  int64_t count = 0, sum = 0;
  for (;;) {
    ++count;
    sum += index[k - 1];
    if (index[k - 1] < n - 1) {
      ++index[k - 1];
      continue;
    }
    int i = k - 2;
    while (i >= 0 && index[i] == n - k + i) --i;
    if (i < 0) break;
    ++index[i];
    for (int j = i + 1; j < k; ++j) index[j] = index[j - 1] + 1;
  }
  checksum += sum;
  return count;
}

}  // namespace

int64_t CountCombinationsBare(int n, int k, int threads) {
  if (k < 1 || k > n || k > 64) return 0;
  const std::vector<TChunk> chunks = Chunks(n, k, std::min(2, k - 1));
  std::atomic<size_t> next{0};
  std::atomic<int64_t> total{0}, checksum{0};
  auto worker = [&] {
    int64_t count = 0, sum = 0;
    for (size_t index = next++; index < chunks.size(); index = next++) {
      const iArray& prefix = chunks[index].Prefix;
      const int depth = static_cast<int>(prefix.size());
      count += depth == k ? 1 : CountBare(n, k - depth, prefix.back() + 1, sum);
    }
    total += count;
    checksum += sum;
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < ThreadCount(threads); ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& thread : pool) thread.join();
  return checksum.load() > 0 ? total.load() : 0;
}
