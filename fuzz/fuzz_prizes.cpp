// Fuzzes the prize tables: any text read as a table. A table read has a price above 0 and its
// tiers, writes back to a text that reads as the same table, and either fits a game (6 of 49,
// 20 of 80 keno, 5 of 69 + 1 of 26) or says why; where it fits, every ticket's law of prizes
// has chances that add up to one and an expected value that is a number, and its value in cash
// (cash share, tax, sharing) is a number no larger.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "engine/money/Expected.h"
#include "engine/money/PrizeTable.h"

namespace {

TLottery Game(const char* name) {
  TLottery game;
  game.ReadLotteryFromFileName(QString::fromLatin1(name));
  return game;
}

bool SameTiers(const TPrizeTable& a, const TPrizeTable& b) {
  if (a.Tiers.size() != b.Tiers.size() || a.Price != b.Price || a.Jackpot != b.Jackpot ||
      a.CashShare != b.CashShare || a.Tax != b.Tax || a.Sales != b.Sales)
    return false;
  for (size_t i = 0; i < a.Tiers.size(); ++i) {
    const TPrizeTier &x = a.Tiers[i], &y = b.Tiers[i];
    if (std::tuple(x.Main, x.Second, x.Spots, x.Bonus, x.Kind, x.Prize, x.Share) !=
        std::tuple(y.Main, y.Second, y.Spots, y.Bonus, y.Kind, y.Prize, y.Share))
      return false;
  }
  return true;
}

void CheckValue(const TLottery& game, const TPrizeTable& table, int spots) {
  const TTicketLaw law = TicketLaw(game, table, table.Jackpot, spots);
  double chances = 0;
  for (const TPrizeOutcome& outcome : law.Outcomes) chances += outcome.Probability;
  if (std::abs(chances - 1) > 1e-9) __builtin_trap();
  const TExpectedValue value = ExpectedValue(game, table, table.Jackpot, spots);
  if (std::isnan(value.PerTicket)) __builtin_trap();
  if (value.BreakEvenJackpot &&
      (std::isnan(*value.BreakEvenJackpot) || *value.BreakEvenJackpot < 0))
    __builtin_trap();
  // In cash: a share of the jackpot in (0, 1], a value no larger than as advertised.
  const TCashValue cash = CashValue(game, table, table.Jackpot, spots);
  if (!(cash.Share > 0 && cash.Share <= 1) || std::isnan(cash.PerTicket) ||
      cash.MeanPrize > value.MeanPrize * (1 + 1e-12) + 1e-9)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const TPrizeTableRead read = ReadPrizeTable(json);
  if (!read.Fault.isEmpty()) return 0;
  const TPrizeTable& table = read.Table;
  if (!(table.Price > 0) || table.Tiers.empty()) __builtin_trap();
  const TPrizeTableRead again = ReadPrizeTable(PrizeTableJson(table));
  if (!again.Fault.isEmpty() || !SameTiers(table, again.Table)) __builtin_trap();
  static const TLottery games[] = {Game("6x49"), Game("20x80"), Game("5x69+1x26")};
  for (const TLottery& game : games) {
    if (!PrizeTableFault(table, game).isEmpty()) continue;
    CheckValue(game, table, 0);
    for (const TPrizeTier& tier : table.Tiers)
      if (tier.Spots > 0) CheckValue(game, table, tier.Spots);
  }
  return 0;
}
