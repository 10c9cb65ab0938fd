#pragma once
// A game of two pools: its rows as the file holds them (the main balls, then the second
// pool's) and as the analyses read them (each pool a table of its own), and either pool seen
// as a lottery of its own.

#include <span>

#include "engine/base/Arrays.h"
#include "engine/lottery/Lottery.h"

// Moves the balls past the first mainBalls of every row into second, as [draw number, balls].
void SplitPools(iArray2D& rows, int mainBalls, iArray2D& second);
// The file's rows: each row of main followed by the balls of the same row of second.
iArray2D JoinPools(const iArray2D& main, const iArray2D& second);
// The rows the draws file holds: Tirazhi alone, or both pools joined.
iArray2D FileRows(const TLottery& lottery);
// The second-pool balls of draw n (none for a draw outside the table or a game of one pool).
std::span<const int32_t> SecondDrawBalls(const TLottery& lottery, int64_t n);
// The written form's mainBalls for the lottery: K with a second pool, else 0 (one pool).
int WrittenMainBalls(const TLottery& lottery);

// Which pool an analysis reads.
enum class TPool { Main = 1, Second = 2 };
// The lottery an analysis of the pool reads: the main pool as it is, or the second pool as a
// lottery of K2 of N2 balls holding the same draws (so a report on it is the report of a
// one-pool file holding those balls). A pool the lottery lacks gives it unchanged.
TLottery PoolLottery(const TLottery& lottery, TPool pool);
// The same in place (no copy of the main pool's table).
void UsePool(TLottery& lottery, TPool pool);
