#pragma once
// The net a player of exactly these tickets in exactly these draws gets from chance alone:
// its mean (exact, as expectations add up) and its 95 % band. The band is exact by convolution
// when every draw played holds one ticket and the distinct nets stay few; otherwise it comes
// from simulated histories with a fixed seed (each draw a random K of N, and K2 of N2), which
// keeps the tickets of one draw as dependent as they are.

#include <cstdint>
#include <map>

#include "engine/money/RecordCheck.h"

// Fills ExpectedNet, BandLow, BandHigh, Method, Simulations and Curve of `check` (its net
// already counted; `netByDraw` the actual net of each draw played).
void FillRecordBand(TRecordCheck& check, const TTicketRecord& record, const TLottery& lottery,
                    const TPrizeTable& table, double jackpot, uint64_t seed,
                    const std::map<int, double>& netByDraw);
