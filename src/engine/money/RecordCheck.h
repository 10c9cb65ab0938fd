#pragma once
// A record of played tickets checked against the history: per draw and ticket the balls
// matched, the tier won and its prize; totals (tickets, cost, won, net, per tier); entries whose
// draws the history does not hold yet wait. Then against chance: the expected net of exactly
// those tickets in exactly those draws and the 95 % band of the net of a player who played them
// (RecordBand.h).

#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/document/ReportPane.h"
#include "engine/lottery/Lottery.h"
#include "engine/money/PrizeTable.h"
#include "engine/money/TicketRecord.h"

struct TPlay {
  int Entry = 0, Ticket = 0;  // indexes in the record and the entry
  int Draw = 0;
  int Main = 0, Second = 0;  // matched (keno: hits)
  double Prize = 0;          // what its tier pays at the entry's stake (0: no tier or no table)
  double Stake = 0;
};

// A match class: m + b balls of a ticket of k spots (0: of the game's balls).
struct TClassTotal {
  int Spots = 0, Main = 0, Second = 0;
  int64_t Count = 0;
  double Won = 0;
  bool operator<(const TClassTotal& other) const;  // keno spots, then most matches first
};

struct TWaitingEntry {
  int Entry = 0, Line = 0;
  int Draws = 0;      // its draws the history does not hold
  int FirstDraw = 0;  // the first of them
};

// The cumulative net after each draw played, with what chance gives: its mean, its median and
// 95 % band.
struct TNetPoint {
  int Draw = 0;
  double Net = 0, Expected = 0, Low = 0, High = 0, Median = 0;
};

enum class TBandMethod { None, Exact, Simulation };

struct TRecordCheck {
  int64_t Tickets = 0;    // plays checked: a ticket in a draw
  bool TwoPools = false;  // a play matched a second-pool ball
  double Cost = 0, Won = 0, Net = 0;
  std::vector<TClassTotal> ByTier;
  std::vector<TWaitingEntry> Waiting;
  bool Priced = false;       // a prize table gave the prizes
  bool BonusUnseen = false;  // the table pays a bonus ball the history does not hold
  QStringList Unpaid;        // kinds of ticket the table has no tier for ("tickets of 11 spots")
  // Against chance (with a table and plays): the expected net, the band of the net, the median
  // player's net and the share of players (0 … 100) who end below this net, ties counted half.
  // Rare large prizes put the mean above most players, so the median is the typical player.
  double ExpectedNet = 0, BandLow = 0, BandHigh = 0, MedianNet = 0, Percentile = 0;
  TBandMethod Method = TBandMethod::None;
  int Simulations = 0;
  std::vector<TNetPoint> Curve;  // one point per draw played, at most kMaxCurvePoints
};

inline constexpr int kMaxCurvePoints = 400;
// The waiting entries the report names one by one; the others are counted.
inline constexpr int kMaxWaitingShown = 100;
inline constexpr uint64_t kBandSeed = 20261214;

// What the check hands on of each play, in record order (by entry, ticket, then draw): the plays
// are not kept, so that ten million of them need no memory of their own.
using TPlaySink = std::function<void(const TPlay& play)>;

// The record (its tickets read, ReadRecordTickets) against the lottery's history; `table` may
// be null (matches only). Keno prizes scale with the stake (the table's at its price).
TRecordCheck CheckRecord(const TTicketRecord& record, const TLottery& lottery,
                         const TPrizeTable* table, double jackpot, uint64_t seed = kBandSeed,
                         const TPlaySink& onPlay = nullptr);

// The report of a check: the totals per tier, the verdict against chance, the waiting entries
// (the first kMaxWaitingShown); json keys "totals", "expected_net", "median_net", "percentile",
// "band95", "waiting",
// "waiting_entries" (the plays one by one are the csv's); and the chart of the cumulative net
// against the expected line, the median line and the band.
void ShowRecordCheck(const TRecordCheck& check, const TPrizeTable* table, TReportPane& pane);
// A play as a line for a spreadsheet, under RecordCsvHead:
// draw,line,ticket,main,second,prize,stake.
inline constexpr char kRecordCsvHead[] = "draw,line,ticket,main,second,prize,stake\n";
QString RecordCsvLine(const TTicketRecord& record, const TPlay& play, bool priced);
