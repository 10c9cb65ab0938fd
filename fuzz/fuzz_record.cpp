// Fuzzes the record of played tickets: any text read as a record. A record read writes back to
// a text that reads as the same record; its tickets read against a small fixed history of
// 6 of 49 either fit or are refused with a reason, and a record that fits is checked without a
// prize table and with one: every play counted once, the cost its stakes, the won its prizes,
// and the band of the net (when there is one) in order.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/money/RecordCheck.h"

namespace {

// Draws 1 … 30 of 6 of 49: draw d holds (d + 8 i) mod 49 + 1 for i = 0 … 5.
TLottery History() {
  TLottery lottery;
  lottery.ReadLotteryFromFileName(QStringLiteral("6x49"));
  for (int d = 1; d <= 30; ++d) {
    iArray row{d};
    for (int i = 0; i < 6; ++i) row.push_back((d + 8 * i) % 49 + 1);
    std::sort(row.begin() + 1, row.end());
    lottery.Tirazhi.push_back(row);
  }
  lottery.SetDrawRange();
  return lottery;
}

TPrizeTable Table() {
  return ReadPrizeTable(R"({"price": 2, "jackpot": 1000, "tiers": [
    {"main": 6, "prize": "jackpot"}, {"main": 5, "bonus": true, "prize": 300},
    {"main": 5, "prize": 100}, {"main": 4, "share": 0.1, "estimate": 20},
    {"main": 3, "prize": 5}, {"main": 2, "spots": 2, "prize": 12}]})")
      .Table;
}

// The plays a check may take at once: enough to reach every path, few enough to stay fast
// (the band's simulations walk every draw a thousand times).
constexpr int64_t kMostPlaysChecked = 500;

void Check(const TTicketRecord& record, const TLottery& lottery, const TPrizeTable* table) {
  double cost = 0, won = 0;
  int64_t plays = 0;
  const TRecordCheck check =
      CheckRecord(record, lottery, table, 1000, kBandSeed, [&](const TPlay& play) {
        cost += play.Stake;
        won += play.Prize;
        ++plays;
        if (play.Main < 0 || play.Main > 6 || (table == nullptr && play.Prize != 0))
          __builtin_trap();
        RecordCsvLine(record, play, table != nullptr);
      });
  if (check.Tickets != plays || check.Tickets > record.Plays()) __builtin_trap();
  if (std::abs(cost - check.Cost) > 1e-6 * (1 + cost) ||
      std::abs(won - check.Won) > 1e-6 * (1 + won))
    __builtin_trap();
  int64_t counted = 0;
  for (const TClassTotal& total : check.ByTier) counted += total.Count;
  if (counted != check.Tickets) __builtin_trap();
  if (check.Method != TBandMethod::None && (check.BandLow > check.BandHigh || check.Curve.empty() ||
                                            std::ssize(check.Curve) > kMaxCurvePoints))
    __builtin_trap();
  TReportPane pane;
  ShowRecordCheck(check, table, pane);
  if (pane.IsEmpty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  TRecordRead read = ReadTicketRecord(text);
  if (!read.Fault.isEmpty()) return 0;
  TTicketRecord& record = read.Record;
  const TRecordRead again = ReadTicketRecord(TicketRecordText(record));
  if (!again.Fault.isEmpty() || again.Record.Plays() != record.Plays() ||
      again.Record.Entries.size() != record.Entries.size() || again.Record.Game != record.Game)
    __builtin_trap();
  static const TLottery lottery = History();
  static const TPrizeTable table = Table();
  const QString fault = ReadRecordTickets(record, lottery);
  if (!fault.isEmpty() || record.Plays() > kMostPlaysChecked) return 0;
  for (const TRecordEntry& entry : record.Entries)
    if (entry.Read.size() != static_cast<size_t>(entry.Tickets.size())) __builtin_trap();
  Check(record, lottery, nullptr);
  Check(record, lottery, &table);
  return 0;
}
