#include "engine/money/RecordBand.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <map>
#include <numeric>
#include <random>

#include "engine/money/Expected.h"

namespace {

using TBalls = std::bitset<kMaxBallLimit + 1>;
using TLaw = std::map<int64_t, double>;  // winnings in cents → chance

// The most distinct winnings the exact convolution carries before it yields to simulation, and
// the work (ball tests) the simulated histories may take in all.
constexpr size_t kMaxExactValues = 20'000;
constexpr double kSimulationWork = 3e8;
constexpr int kMostSimulations = 10'000, kLeastSimulations = 200;

int64_t Cents(double amount) { return std::llround(amount * 100); }

// A ticket as the band sees it: its balls, what each match class pays it, its stake; kept once
// however many draws it plays.
struct TBandTicket {
  TBalls Main, Second;
  const std::vector<double>* Prizes = nullptr;  // by m * (K2 + 1) + b
  double Scale = 1, Stake = 0, Mean = 0;
  const TTicketLaw* Law = nullptr;
};

struct TBandDraw {
  int Draw = 0;
  std::vector<uint32_t> Tickets;  // indexes of its plays' tickets
  double Net = 0;                 // the actual net of its plays
};

struct TKind {
  TTicketLaw Law;
  std::vector<double> Prizes;
};

struct TBand {
  std::map<int, TKind> Kinds;  // by keno spots (0: the game's tickets)
  std::vector<TBandTicket> Tickets;
  std::vector<TBandDraw> Draws;  // the draws played in order
};

const TKind& KindOf(int spots, const TLottery& lottery, const TPrizeTable& table, double jackpot,
                    TBand& band) {
  const size_t seconds = static_cast<size_t>(lottery.Second.BallsInDraw) + 1;
  auto [it, added] = band.Kinds.try_emplace(spots);
  if (added) {
    it->second.Law = TicketLaw(lottery, table, jackpot, spots, TBonus::Unseen);
    it->second.Prizes.assign((static_cast<size_t>(lottery.BallsInDraw) + 1) * seconds, 0.0);
    for (const TPrizeOutcome& outcome : it->second.Law.Outcomes)
      it->second.Prizes[static_cast<size_t>(outcome.Main) * seconds +
                        static_cast<size_t>(outcome.Second)] = outcome.Prize;
  }
  return it->second;
}

// Every play of the record the history holds, by draw, in the order the check met them.
void FillBand(const TTicketRecord& record, const TLottery& lottery, const TPrizeTable& table,
              double jackpot, const std::map<int, double>& netByDraw, TBand& band) {
  std::map<int, TBandDraw> draws;
  for (const TRecordEntry& entry : record.Entries)
    for (const TRecordTicket& ticket : entry.Read) {
      bool kept = false;
      for (const int draw : entry.Draws) {
        if (lottery.DrawBallsView(draw).empty()) continue;
        if (!kept) {
          const TKind& kind = KindOf(ticket.Spots, lottery, table, jackpot, band);
          TBandTicket& made = band.Tickets.emplace_back();
          for (const int32_t ball : ticket.Main) made.Main.set(static_cast<size_t>(ball));
          for (const int32_t ball : ticket.Second) made.Second.set(static_cast<size_t>(ball));
          made.Prizes = &kind.Prizes;
          made.Law = &kind.Law;
          made.Scale = ticket.Spots > 0 && table.Price > 0 ? entry.Stake / table.Price : 1.0;
          made.Stake = entry.Stake;
          made.Mean = kind.Law.MeanPrize * made.Scale;
        }
        kept = true;
        TBandDraw& played = draws[draw];
        played.Draw = draw;
        played.Tickets.push_back(static_cast<uint32_t>(band.Tickets.size() - 1));
      }
    }
  band.Draws.reserve(draws.size());
  for (auto& [number, draw] : draws) {
    draw.Net = netByDraw.at(number);
    band.Draws.push_back(std::move(draw));
  }
}

// The indexes of the draws the curve shows: every draw, or evenly spaced ones and the last.
std::vector<size_t> CurveIndexes(size_t draws) {
  std::vector<size_t> indexes;
  const size_t step = (draws + kMaxCurvePoints - 1) / kMaxCurvePoints;
  for (size_t i = step - 1; i < draws; i += step) indexes.push_back(i);
  if (indexes.empty() || indexes.back() != draws - 1) indexes.push_back(draws - 1);
  return indexes;
}

// The share (0 … 100) of the law below `cents`, half of it at `cents`.
double PercentileOf(const TLaw& law, int64_t cents) {
  double below = 0;
  for (const auto& [value, chance] : law) {
    if (value > cents) break;
    below += value < cents ? chance : chance / 2;
  }
  return std::clamp(100 * below, 0.0, 100.0);
}

// The lowest winnings whose cumulative chance reaches `level`.
double Quantile(const TLaw& law, double level) {
  double cumulative = 0;
  for (const auto& [cents, chance] : law) {
    cumulative += chance;
    if (cumulative >= level - 1e-12) return static_cast<double>(cents) / 100;
  }
  return law.empty() ? 0 : static_cast<double>(law.rbegin()->first) / 100;
}

// Convolution draw by draw when each draw holds one ticket; false when the values grow too many.
bool ExactBand(const TBand& band, const std::vector<size_t>& points, TRecordCheck& check) {
  const std::vector<TBandDraw>& draws = band.Draws;
  if (std::any_of(draws.begin(), draws.end(),
                  [](const TBandDraw& d) { return d.Tickets.size() != 1; }))
    return false;
  TLaw law{{0, 1.0}};
  double cost = 0;
  size_t next = 0;
  for (size_t i = 0; i < draws.size(); ++i) {
    const TBandTicket& play = band.Tickets[draws[i].Tickets.front()];
    TLaw step;
    for (const TPrizeOutcome& outcome : play.Law->Outcomes)
      step[Cents(outcome.Prize * play.Scale)] += outcome.Probability;
    TLaw sum;
    for (const auto& [a, p] : law)
      for (const auto& [b, q] : step) sum[a + b] += p * q;
    if (sum.size() > kMaxExactValues) return false;
    law = std::move(sum);
    cost += play.Stake;
    if (next < points.size() && points[next] == i) {
      check.Curve[next].Low = Quantile(law, 0.025) - cost;
      check.Curve[next].High = Quantile(law, 0.975) - cost;
      check.Curve[next].Median = Quantile(law, 0.5) - cost;
      ++next;
    }
  }
  check.Percentile = PercentileOf(law, Cents(check.Curve.back().Net + cost));
  check.Method = TBandMethod::Exact;
  return true;
}

// A random draw of k of n balls into `set`, by a partial shuffle of `balls` (1 … n).
void RandomDraw(std::vector<int>& balls, int k, std::mt19937_64& random, TBalls& set) {
  set.reset();
  const int n = static_cast<int>(balls.size());
  for (int i = 0; i < k; ++i) {
    std::uniform_int_distribution<int> pick(i, n - 1);
    std::swap(balls[static_cast<size_t>(i)], balls[static_cast<size_t>(pick(random))]);
    set.set(static_cast<size_t>(balls[static_cast<size_t>(i)]));
  }
}

void SimulatedBand(const TBand& band, const std::vector<size_t>& points, const TLottery& lottery,
                   uint64_t seed, TRecordCheck& check) {
  const std::vector<TBandDraw>& draws = band.Draws;
  double work = 0;
  for (const TBandDraw& draw : draws)
    work += lottery.MaxBall + static_cast<double>(draw.Tickets.size()) * 8;
  const int runs = static_cast<int>(std::clamp(
      kSimulationWork / std::max(work, 1.0), double{kLeastSimulations}, double{kMostSimulations}));
  std::vector<std::vector<double>> atPoint(points.size(),
                                           std::vector<double>(static_cast<size_t>(runs)));
  std::mt19937_64 random(seed);
  std::vector<int> main(static_cast<size_t>(lottery.MaxBall)),
      second(static_cast<size_t>(lottery.Second.MaxBall));
  std::iota(main.begin(), main.end(), 1);
  std::iota(second.begin(), second.end(), 1);
  const size_t seconds = static_cast<size_t>(lottery.Second.BallsInDraw) + 1;
  TBalls drawn, drawnSecond;
  for (int run = 0; run < runs; ++run) {
    double net = 0;
    size_t next = 0;
    for (size_t i = 0; i < draws.size(); ++i) {
      RandomDraw(main, lottery.BallsInDraw, random, drawn);
      if (lottery.Second.Has()) RandomDraw(second, lottery.Second.BallsInDraw, random, drawnSecond);
      for (const uint32_t t : draws[i].Tickets) {
        const TBandTicket& play = band.Tickets[t];
        const size_t m = (play.Main & drawn).count(), b = (play.Second & drawnSecond).count();
        net += (*play.Prizes)[m * seconds + b] * play.Scale - play.Stake;
      }
      if (next < points.size() && points[next] == i)
        atPoint[next++][static_cast<size_t>(run)] = net;
    }
  }
  for (size_t p = 0; p < points.size(); ++p) {
    std::vector<double>& nets = atPoint[p];
    std::sort(nets.begin(), nets.end());
    check.Curve[p].Low = nets[static_cast<size_t>(std::floor(0.025 * (runs - 1)))];
    check.Curve[p].High = nets[static_cast<size_t>(std::ceil(0.975 * (runs - 1)))];
    const size_t middle = static_cast<size_t>(runs - 1) / 2;
    check.Curve[p].Median = runs % 2 == 1 ? nets[middle] : (nets[middle] + nets[middle + 1]) / 2;
  }
  // The simulated players below the actual net, those level with it counted half (in cents,
  // so that sums of the same prizes in another order compare equal).
  const std::vector<double>& last = atPoint.back();
  const double net = static_cast<double>(Cents(check.Curve.back().Net));
  const auto cents = [](double a, double b) { return static_cast<double>(Cents(a)) < b; };
  const auto below = std::lower_bound(last.begin(), last.end(), net, cents);
  const auto upTo = std::upper_bound(last.begin(), last.end(), net, [](double a, double b) {
    return a < static_cast<double>(Cents(b));
  });
  check.Percentile =
      100 * (static_cast<double>(below - last.begin()) + 0.5 * static_cast<double>(upTo - below)) /
      runs;
  check.Method = TBandMethod::Simulation;
  check.Simulations = runs;
}

}  // namespace

void FillRecordBand(TRecordCheck& check, const TTicketRecord& record, const TLottery& lottery,
                    const TPrizeTable& table, double jackpot, uint64_t seed,
                    const std::map<int, double>& netByDraw) {
  TBand band;
  FillBand(record, lottery, table, jackpot, netByDraw, band);
  const std::vector<TBandDraw>& draws = band.Draws;
  if (draws.empty()) return;
  const std::vector<size_t> points = CurveIndexes(draws.size());
  check.Curve.assign(points.size(), TNetPoint{});
  double net = 0, expected = 0;
  size_t next = 0;
  for (size_t i = 0; i < draws.size(); ++i) {
    net += draws[i].Net;
    for (const uint32_t t : draws[i].Tickets)
      expected += band.Tickets[t].Mean - band.Tickets[t].Stake;
    if (next < points.size() && points[next] == i)
      check.Curve[next++] = {draws[i].Draw, net, expected, 0, 0};
  }
  check.ExpectedNet = expected;
  if (!ExactBand(band, points, check)) SimulatedBand(band, points, lottery, seed, check);
  check.BandLow = check.Curve.back().Low;
  check.BandHigh = check.Curve.back().High;
  check.MedianNet = check.Curve.back().Median;
}
