#pragma once
// Random pools: a number of ranges, each a random set of balls drawn from the available
// balls, judged against a draw (the win statistic) and listed with that draw's balls
// highlighted and a bonus per range (BonusTable.h). The user's own tickets can be judged the
// same way. In a game of two pools every range carries the second pool's balls too and its
// win is counted per pool ("3 + 1"); keno tickets of k spots are ranges of k balls, shown
// beside what chance alone gives.

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Arrays.h"
#include "engine/base/Host.h"
#include "engine/document/ReportInfo.h"
#include "engine/document/ReportPane.h"
#include "engine/lottery/Lottery.h"
#include "engine/tools/Tickets.h"

// seRNGRangeSize and seRNGPoolSize; the research variant's range size.
constexpr int kRangeSizeDefault = 6, kRangeSizeMin = 4, kRangeSizeMax = 25;
constexpr int kPoolSizeDefault = 10, kPoolSizeMin = 1, kPoolSizeMax = 9999;
constexpr int kEven5x36RangeSizeDefault = 5, kEven5x36RangeSizeMin = 5, kEven5x36RangeSizeMax = 18;

struct TPoolOtbor {
  int Next = 1;  // the draw the pool is judged against
  int RangeSize = kRangeSizeDefault;
  int PoolSize = kPoolSizeDefault;
  int OtborType = 0;   // 0: random fill
  iArray SourceRange;  // the balls ranges are drawn from, ascending, distinct
  TSecondPool Second;  // the game's second pool: each random range draws K2 of 1 … N2 too
};

struct TRandomRange {
  iArray Range;  // descending
  int64_t Bonus = 0;
  int Win = 0;        // balls of the range among the balls of draw Next
  iArray Second;      // with a second pool: the range's balls of it, descending
  int SecondWin = 0;  // those among the second-pool balls of draw Next
};

struct TmyPool {
  std::vector<TRandomRange> Ranges;
  iArray2D PoolTable;   // one row per range: its balls
  iArray WinFrequency;  // the Win of each range, in pool order
  iArray SecondWins;    // with a second pool: the SecondWin of each range
  TPoolOtbor Otbor;
};

// Fills the pool at random from Otbor (all ranges from one seeding of the process's
// generator: `seed`, or the fixed seed, or the clock), each range's balls descending, with
// its bonus and win. Stops early (false) when the host asks to.
bool FillRandomPool(const TLottery& lottery, TmyPool& pool, std::optional<uint64_t> seed,
                    THost* host = nullptr);
// The given tickets as the pool: each ticket's distinct balls of each pool, descending.
void FillPoolFromTickets(const TLottery& lottery, TmyPool& pool, const TTickets& tickets,
                         THost* host = nullptr);

// For every available ball the number of ranges holding it, ascending: the series whose
// deviation the report prints.
iArray PoolDeviationSeries(const TmyPool& pool);
// Its deviation text; a pool that leaves some balls out has the real ratio 0, written as
// 0.000 with how many balls no range holds (the placeholder "x.xxx" is for no series).
QString PoolDeviationText(const iArray& series, QChar decimalSeparator);

// The listing: the header, then per range its number, its balls (the draw's highlighted; with
// a second pool "   +" and its balls, those of secondDrawn highlighted) and its bonus.
void PrintPool(TReportPane& pane, const TmyPool& pool, const iArray& drawBalls, int maxBall,
               const iArray& secondDrawn = {});

// The generator panel's report (or the KENO button's), or the research variant's.
enum class TPoolReportKind { Standard, Even5x36 };

struct TPoolParams {
  static constexpr TReportInfo Report{
      u"pool", u"a random pool (or your tickets) judged against a draw, with each range's bonus"};
  int NextTira = 1;
  int RangeSize = kRangeSizeDefault;
  int PoolSize = kPoolSizeDefault;
  QString AvailableBalls;           // poleSharyEnable (empty: every ball)
  std::optional<TTickets> Tickets;  // the user's own tickets instead of a random fill
  int Spots = 0;                 // keno tickets of this many balls (RangeSize then unused); 0: none
  std::optional<uint64_t> Seed;  // lotrix-cli --seed; else the process's seeding
  QChar DecimalSeparator = QLatin1Char('.');
  TPoolReportKind Kind = TPoolReportKind::Standard;
};

// The pool the parameters make (random, or the tickets); nothing when the host stopped it.
std::optional<TmyPool> MakePool(const TLottery& lottery, const TPoolParams& params,
                                THost* host = nullptr);
// Keno spots (params.Spots > 0) against a drawn draw T: the chance of a ticket with j hits,
// j = 0 … k, under the null of random tickets (a random k of the available balls, or, for the
// user's tickets, of all N); empty otherwise.
std::vector<double> PoolHitChances(const TLottery& lottery, const TPoolParams& params,
                                   const TmyPool& pool);
void GenerateRandomPool(const TLottery& lottery, const TPoolParams& params, TReportPane& pane,
                        THost* host = nullptr);
// The report of a pool already made.
void ShowPool(const TLottery& lottery, const TPoolParams& params, const TmyPool& pool,
              TReportPane& pane);

// lotrix-cli report deviation: Deviation of a typed series, as typed.
struct TDeviationParams {
  static constexpr TReportInfo Report{
      u"deviation", u"how unevenly a typed series is spread (its first tenth over its last)",
      TNeeds::Series};
  QString SeriesText;
  QChar DecimalSeparator = QLatin1Char('.');
};
void ShowDeviation(const TDeviationParams& params, TReportPane& pane);
