// The record's check against chance. Coverage: 500 fair histories (random draws) of the same
// record, each checked, and the share whose net falls inside the 95 % band (about 0.95, more
// where the net takes few values), for the exact band and the simulated one; the band depends
// on the tickets, draws and table alone, so it is taken once. And the time of the whole check
// of a record of 10,000 plays, a ticket a draw and ten a draw (both simulated: the 6 of 49
// table's many prizes give the exact law too many values).
#include <benchmark/benchmark.h>

#include "BenchLotteries.h"
#include "engine/money/RecordCheck.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kHistories = 500;

TPrizeTable Table(const QByteArray& json) { return ReadPrizeTable(json).Table; }

// 6 of 49: a jackpot, 5 + bonus and 2 + bonus, shares and fixed prizes.
const TPrizeTable& Lotto() {
  static const TPrizeTable table = Table(R"({"price":3,"currency":"CAD","jackpot":5000000,"tiers":[
    {"main":6,"prize":"jackpot"},{"main":5,"bonus":true,"share":0.06,"estimate":90000},
    {"main":5,"share":0.05,"estimate":2500},{"main":4,"share":0.095,"estimate":90},
    {"main":3,"prize":10},{"main":2,"bonus":true,"prize":5},{"main":2,"prize":3}]})");
  return table;
}

// 5 of 36 with small prizes that come often.
const TPrizeTable& Small() {
  static const TPrizeTable table = Table(R"({"price":1,"jackpot":20000,"tiers":[
    {"main":5,"prize":"jackpot"},{"main":4,"prize":200},{"main":3,"prize":8},
    {"main":2,"prize":1}]})");
  return table;
}

// 5 of 36 with a few small whole prizes: the exact law's values stay few.
const TPrizeTable& Whole() {
  static const TPrizeTable table = Table(R"({"price":2,"jackpot":20,"tiers":[
    {"main":5,"prize":"jackpot"},{"main":4,"prize":10},{"main":3,"prize":3},
    {"main":2,"prize":1}]})");
  return table;
}

struct TCoverageCase {
  const TPrizeTable& (*Prizes)();
  int K, N, PerDraw, Draws;
};
// 0: 6 of 49, a ticket in each of 500 draws; 1: 5 of 36, four in each of 200; 2: 5 of 36 with
// whole prizes, a ticket in each of 400 (the exact band).
const TCoverageCase kCoverage[] = {
    {&Lotto, 6, 49, 1, 500}, {&Small, 5, 36, 4, 200}, {&Whole, 5, 36, 1, 400}};

// `perDraw` tickets of k of n (fixed, distinct) in every draw 1 … draws.
TTicketRecord Played(const TLottery& lottery, int perDraw, int draws) {
  const TLottery tickets = RandomLottery(lottery.BallsInDraw, lottery.MaxBall, perDraw, 99);
  TTicketRecord record{GameKey(lottery), {}, {}};
  TRecordEntry entry{{}, {}, 0};
  for (const iArray& row : tickets.Tirazhi) {
    QStringList balls;
    for (size_t b = 1; b < row.size(); ++b) balls << QString::number(row[b]);
    entry.Tickets << balls.join(u' ');
  }
  for (int d = 1; d <= draws; ++d) entry.Draws.push_back(d);
  record.Entries.push_back(entry);
  return record;
}

// The net of the record's plays in one history, at the table's prizes.
double NetOf(const TTicketRecord& record, const TLottery& lottery, const TPrizeTable& table) {
  double won = 0;
  const TRecordCheck matches =
      CheckRecord(record, lottery, nullptr, 0, kBandSeed, [&](const TPlay& play) {
        if (const TPrizeTier* tier = table.Find(0, play.Main, play.Second); tier != nullptr)
          won += tier->Value(table.Jackpot);
      });
  return won - matches.Cost;
}

void BM_BandCoverage(benchmark::State& state) {
  const TCoverageCase& c = kCoverage[state.range(0)];
  const TPrizeTable& table = c.Prizes();
  TTicketRecord record = Played(RandomLottery(c.K, c.N, 1, 1), c.PerDraw, c.Draws);
  for (TRecordEntry& entry : record.Entries) entry.Stake = table.Price;
  double inside = 0;
  TRecordCheck band;
  for (auto _ : state) {
    inside = 0;
    for (int h = 0; h < kHistories; ++h) {
      const TLottery history = RandomLottery(c.K, c.N, c.Draws, 1000 + static_cast<unsigned>(h));
      if (h == 0) {
        ReadRecordTickets(record, history);
        band = CheckRecord(record, history, &table, table.Jackpot);
      }
      const double net = NetOf(record, history, table);
      inside += net >= band.BandLow && net <= band.BandHigh ? 1 : 0;
    }
  }
  state.counters["coverage"] = inside / kHistories;
  state.counters["band_low"] = band.BandLow;
  state.counters["band_high"] = band.BandHigh;
  state.counters["expected_net"] = band.ExpectedNet;
  state.counters["exact"] = band.Method == TBandMethod::Exact ? 1 : 0;
}
BENCHMARK(BM_BandCoverage)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RecordCheck10000(benchmark::State& state) {
  const int perDraw = static_cast<int>(state.range(0));
  const TLottery history = Random649Lottery(10'000 / perDraw);
  TTicketRecord record = Played(history, perDraw, 10'000 / perDraw);
  for (TRecordEntry& entry : record.Entries) entry.Stake = 3;
  ReadRecordTickets(record, history);
  TBandMethod method = TBandMethod::None;
  for (auto _ : state) {
    const TRecordCheck check = CheckRecord(record, history, &Lotto(), 5e6);
    method = check.Method;
    benchmark::DoNotOptimize(check.BandLow);
  }
  state.counters["exact"] = method == TBandMethod::Exact ? 1 : 0;
}
// A ticket in each of 10,000 draws, and ten in each of 1,000.
BENCHMARK(BM_RecordCheck10000)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
