#include "engine/wheels/WheelGenerate.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <random>
#include <thread>

#include "engine/base/Combinatorics.h"
#include "engine/base/Language.h"
#include "engine/document/ReportPane.h"
#include "engine/wheels/WheelCover.h"

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Wheels)
};

constexpr int64_t kMemoryPerSubset = 14;  // bytes: a count, an index, a place in a list
constexpr int64_t kSearchMemory = 800LL << 20;

// One search: the tickets, how many of them meet each m-set in t positions, the m-sets left
// out (with their place in that list, for removal in constant time).
class TCoverSearch {
public:
  TCoverSearch(const TWheelGenerateParams& params, uint64_t seed)
      : m_v(params.V),
        m_k(params.K),
        m_t(params.T),
        m_m(params.M),
        m_ranks(params.V, params.M),
        m_pattern(params.V, params.K, params.T, params.M),
        m_cover(static_cast<size_t>(BinomialCount(params.V, params.M)), 0),
        m_where(m_cover.size(), -1),
        m_random(seed) {
    // Every m-set is left out at first.
    m_open.reserve(m_cover.size());
    ForEachSubset(m_v, m_m, {}, [&](TTicketMask set) {
      At(m_where, m_ranks.Rank(set)) = static_cast<int32_t>(m_open.size());
      m_open.push_back(set);
      return true;
    });
  }

  const std::vector<TTicketMask>& Tickets() const { return m_tickets; }
  size_t Open() const { return m_open.size(); }

  void Add(TTicketMask ticket) {
    m_tickets.push_back(ticket);
    Cover(ticket);
  }

  // Adds the best of a few tickets built around m-sets left out, until none is.
  void Greedy(const std::function<bool()>& goOn) {
    while (!m_open.empty() && goOn()) {
      TTicketMask best = 0;
      int64_t bestGain = -1;
      for (int candidate = 0; candidate < 16; ++candidate) {
        const TTicketMask ticket = TicketAround(RandomOpen());
        int64_t gain = 0;
        m_pattern.ForEach(ticket, [&](TTicketMask set) { gain += CountOf(set) == 0; });
        if (gain > bestGain) {
          bestGain = gain;
          best = ticket;
        }
      }
      Add(best);
    }
  }

  // Takes out the ticket that alone meets the fewest m-sets.
  void DropWeakest() {
    size_t weakest = 0;
    int64_t least = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < m_tickets.size(); ++i) {
      int64_t alone = 0;
      m_pattern.ForEach(m_tickets[i], [&](TTicketMask set) { alone += CountOf(set) == 1; });
      if (alone < least) {
        least = alone;
        weakest = i;
      }
    }
    Uncover(m_tickets[weakest]);
    m_tickets[weakest] = m_tickets.back();
    m_tickets.pop_back();
  }

  // One annealing step: a ticket moves one position towards an m-set left out; kept when it
  // leaves out no more m-sets, or by chance at the temperature.
  void Step(double temperature) {
    const TTicketMask target = RandomOpen();
    const size_t index =
        static_cast<size_t>(Uniform(0, static_cast<int64_t>(m_tickets.size()) - 1));
    const TTicketMask from = m_tickets[index];
    const TTicketMask in = target & ~from, out = from & ~target;
    if (in == 0 || out == 0) return;
    const TTicketMask to = (from & ~RandomBit(out)) | RandomBit(in);
    int64_t delta = 0;
    m_pattern.ForEach(from, [&](TTicketMask set) {
      delta += CountOf(set) == 1 && std::popcount(set & to) < m_t;
    });
    m_pattern.ForEach(to, [&](TTicketMask set) { delta -= CountOf(set) == 0; });
    if (delta > 0 && m_unit(m_random) >= std::exp(-static_cast<double>(delta) / temperature))
      return;
    Uncover(from);
    Cover(to);
    m_tickets[index] = to;
  }

private:
  int CountOf(TTicketMask set) const { return At(m_cover, m_ranks.Rank(set)); }
  void Cover(TTicketMask ticket) {
    m_pattern.ForEach(ticket, [&](TTicketMask set) {
      const int64_t rank = m_ranks.Rank(set);
      if (At(m_cover, rank)++ == 0) Close(rank);
    });
  }
  void Uncover(TTicketMask ticket) {
    m_pattern.ForEach(ticket, [&](TTicketMask set) {
      const int64_t rank = m_ranks.Rank(set);
      if (--At(m_cover, rank) == 0) {
        At(m_where, rank) = static_cast<int32_t>(m_open.size());
        m_open.push_back(set);
      }
    });
  }
  void Close(int64_t rank) {
    const int32_t place = At(m_where, rank);
    const TTicketMask last = m_open.back();
    At(m_open, place) = last;
    At(m_where, m_ranks.Rank(last)) = place;
    m_open.pop_back();
    At(m_where, rank) = -1;
  }
  int64_t Uniform(int64_t low, int64_t high) {
    return std::uniform_int_distribution<int64_t>(low, high)(m_random);
  }
  TTicketMask RandomOpen() {
    return At(m_open, Uniform(0, static_cast<int64_t>(m_open.size()) - 1));
  }
  TTicketMask RandomBit(TTicketMask mask) {
    for (int64_t skip = Uniform(0, std::popcount(mask) - 1); skip > 0; --skip) mask &= mask - 1;
    return mask & (~mask + 1);
  }
  // A ticket holding as much of the m-set as it can (all of it, or k of its positions), filled
  // up with other positions at random.
  TTicketMask TicketAround(TTicketMask set) {
    TTicketMask ticket = 0;
    while (std::popcount(ticket) < std::min(m_k, m_m)) ticket |= RandomBit(set & ~ticket);
    const TTicketMask all = m_v == 64 ? ~TTicketMask{0} : (TTicketMask{1} << m_v) - 1;
    while (std::popcount(ticket) < m_k) ticket |= RandomBit(all & ~ticket);
    return ticket;
  }

  int m_v, m_k, m_t, m_m;
  TRanks m_ranks;
  TCoverPattern m_pattern;
  std::vector<uint16_t> m_cover;    // by rank: the tickets meeting the m-set in t positions
  std::vector<int32_t> m_where;     // by rank: its place in m_open, -1 when covered
  std::vector<TTicketMask> m_open;  // the m-sets left out
  std::vector<TTicketMask> m_tickets;
  std::mt19937_64 m_random;
  std::uniform_real_distribution<double> m_unit{0.0, 1.0};
};

using TClock = std::chrono::steady_clock;

// What the threads share: the smallest wheel so far (announced on Changed), the searches
// still running, the steps, the stop.
struct TShared {
  std::mutex Mutex;
  std::condition_variable Changed;
  std::optional<TWheel> Best;
  int Searching = 0;
  std::atomic<int64_t> Steps{0};
  std::atomic<bool> Cancelled{false};
  int64_t Bound = 0;
};

void Search(const TWheelGenerateParams& params, uint64_t seed, TShared& shared,
            const TClock::time_point deadline) {
  TCoverSearch search(params, seed);
  auto goOn = [&] { return !shared.Cancelled && TClock::now() < deadline; };
  if (params.Start) {
    for (const TTicketMask ticket : params.Start->Tickets) search.Add(ticket);
  }
  search.Greedy(goOn);
  const auto keep = [&] {
    TWheel wheel{params.V, params.K, params.T, params.M, search.Tickets()};
    {
      const std::lock_guard lock(shared.Mutex);
      if (shared.Best && wheel.Tickets.size() >= shared.Best->Tickets.size()) return;
      shared.Best = std::move(wheel);
    }
    shared.Changed.notify_all();
  };
  constexpr double kHot = 2.0, kCold = 0.02;
  double temperature = kHot;
  int64_t steps = 0;
  // The steps are counted in batches, smaller for a budget of fewer steps.
  const int64_t counted = params.MaxSteps > 0 ? std::clamp<int64_t>(params.MaxSteps, 1, 256) : 256;
  while (search.Open() == 0 || goOn()) {
    if (search.Open() == 0) {
      keep();
      if (std::ssize(search.Tickets()) <= std::max<int64_t>(shared.Bound, 1)) return;
      if (!goOn()) return;
      search.DropWeakest();
      temperature = kHot;
      continue;
    }
    search.Step(temperature);
    if (++steps % 256 == 0) {
      temperature = temperature * 0.995;
      if (temperature < kCold) temperature = kHot;
    }
    if (steps % counted == 0 && shared.Steps.fetch_add(counted) + counted >= params.MaxSteps &&
        params.MaxSteps > 0)
      return;
  }
}

// The progress, fifty times a second on its own thread until Stop: time spent against the
// budget; false from it cancels. No thread without a progress.
class TWatcher {
public:
  TWatcher(const TWheelProgress& progress, TClock::time_point start, int64_t budget,
           std::atomic<bool>& cancelled) {
    if (!progress) return;  // nothing to tell, nothing to ask
    m_thread = std::thread([&progress, start, budget, &cancelled, this] {
      std::unique_lock lock(m_mutex);
      while (!m_done && !cancelled) {
        m_wake.wait_for(lock, std::chrono::milliseconds(20));
        if (m_done) continue;
        const auto spent =
            std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now() - start);
        lock.unlock();
        if (!progress(std::min<int64_t>(spent.count(), budget), budget)) cancelled = true;
        lock.lock();
      }
    });
  }
  ~TWatcher() { Stop(); }
  TWatcher(const TWatcher&) = delete;
  TWatcher& operator=(const TWatcher&) = delete;
  void Stop() {
    {
      const std::lock_guard lock(m_mutex);
      m_done = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
  }

private:
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_done = false;
  std::thread m_thread;
};

bool Smaller(const std::optional<TWheel>& wheel, const std::optional<TWheel>& than) {
  return wheel && (!than || wheel->Tickets.size() < than->Tickets.size());
}

// Proves, while the searches run, each wheel smaller than the last tried as it comes (one
// found meanwhile is taken next), on this thread, until the searches end (true) or goOn says
// false.
bool ProveWhileSearching(TShared& shared, const std::function<bool()>& goOn,
                         TWheelGenerateResult& result) {
  size_t tried = result.Wheel ? result.Wheel->Tickets.size() : std::numeric_limits<size_t>::max();
  while (goOn()) {
    std::optional<TWheel> best;
    {
      std::unique_lock lock(shared.Mutex);
      const auto smaller = [&] { return shared.Best && shared.Best->Tickets.size() < tried; };
      shared.Changed.wait_for(lock, std::chrono::milliseconds(20),
                              [&] { return shared.Searching == 0 || smaller(); });
      if (smaller())
        best = shared.Best;
      else if (shared.Searching == 0)
        return true;
    }
    if (!best) continue;
    tried = best->Tickets.size();
    const TWheelCheck check = VerifyWheel(*best, 1, [&](int64_t, int64_t) { return goOn(); });
    if (check.Holds) {
      result.Wheel = std::move(best);
      result.Check = check;
    }
  }
  return false;
}

// The given start, when it is a wheel of this shape that holds (and of fewer tickets than an
// m-set's count can hold), as the first wheel proved.
void ProveStart(const TWheelGenerateParams& params, const std::function<bool()>& goOn,
                TWheelGenerateResult& result) {
  const TWheel& start = *params.Start;
  if (start.V != params.V || start.K != params.K || start.T != params.T || start.M != params.M ||
      start.Tickets.size() >= std::numeric_limits<uint16_t>::max())
    return;
  const TWheelCheck check =
      VerifyWheel(start, params.Threads, [&](int64_t, int64_t) { return goOn(); });
  if (!check.Holds) return;
  result.FromStart = true;
  result.Wheel = start;
  result.Check = check;
}

// The searches on their threads, each smaller wheel proved meanwhile; a smaller one whose
// proof the budget or a cancel stopped is kept as Unproved.
void SearchAndProve(const TWheelGenerateParams& params, TShared& shared,
                    TClock::time_point searchDeadline, const std::function<bool()>& goOn,
                    TWheelGenerateResult& result) {
  if (!goOn()) return;
  const int64_t subsets = BinomialCount(params.V, params.M);
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int byMemory =
      static_cast<int>(std::max<int64_t>(1, kSearchMemory / (kMemoryPerSubset * subsets)));
  const int threads = std::clamp(params.Threads > 0 ? params.Threads : cores, 1, byMemory);
  const uint64_t seed = params.Seed ? *params.Seed : std::random_device{}();
  shared.Searching = threads;
  std::vector<std::thread> pool;
  pool.reserve(static_cast<size_t>(threads));
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      Search(params, seed + static_cast<uint64_t>(t) * 0x9e3779b97f4a7c15ULL, shared,
             searchDeadline);
      {
        const std::lock_guard lock(shared.Mutex);
        --shared.Searching;
      }
      shared.Changed.notify_all();
    });
  const bool finished = ProveWhileSearching(shared, goOn, result);
  for (std::thread& thread : pool) thread.join();
  result.Steps = shared.Steps;
  if (!finished && Smaller(shared.Best, result.Wheel)) result.Unproved = std::move(shared.Best);
}

}  // namespace

QString WheelGenerateFault(int v, int k, int t, int m) {
  if (QString fault = WheelShapeFault(v, k, t, m); !fault.isEmpty()) return fault;
  if (BinomialCount(v, m) <= kMaxGenerateSubsets) return {};
  return TText::tr(
             "%1 numbers have %2 sets of %3: the generator keeps a count for each of at most %4 "
             "of them (a wheel this large can be verified, not generated).",
             nullptr, m)
      .arg(v)
      .arg(CountText(BinomialText(v, m)))
      .arg(m)
      .arg(CountText(QString::number(kMaxGenerateSubsets)));
}

TWheelGenerateResult GenerateWheel(const TWheelGenerateParams& params,
                                   const TWheelProgress& progress) {
  TWheelGenerateResult result;
  if (!WheelGenerateFault(params.V, params.K, params.T, params.M).isEmpty()) return result;
  result.LowerBound = WheelLowerBound(params.V, params.K, params.T, params.M);
  // The search takes most of the budget; the rest is for the last wheel's proof.
  constexpr double kSearchShare = 0.9;
  const auto start = TClock::now();
  const auto budget = static_cast<int64_t>(params.Seconds * 1000);
  const auto deadline = start + std::chrono::milliseconds(budget);
  const auto searchDeadline =
      start +
      std::chrono::milliseconds(static_cast<int64_t>(static_cast<double>(budget) * kSearchShare));
  TShared shared;
  shared.Bound = std::max(result.LowerBound, params.Target);
  TWatcher watcher(progress, start, budget, shared.Cancelled);
  const std::function<bool()> goOn = [&] { return !shared.Cancelled && TClock::now() < deadline; };
  TWheelGenerateParams own = params;
  if (params.Start) ProveStart(params, goOn, result);
  if (!result.FromStart) own.Start.reset();
  // A start as small as the bound is the answer; anything else is searched on.
  if (!result.Wheel || std::ssize(result.Wheel->Tickets) > std::max<int64_t>(shared.Bound, 1))
    SearchAndProve(own, shared, searchDeadline, goOn, result);
  watcher.Stop();
  result.Cancelled = shared.Cancelled;
  return result;
}
