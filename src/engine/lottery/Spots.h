#pragma once
// Keno tickets of k spots: the player picks k balls, 1 ≤ k ≤ min(20, K), and a draw of K of
// the N balls hits 0 … k of them. What chance alone gives for a set of such tickets is the
// hypergeometric law: a ticket of k of N balls holds j of a draw's K with the chance
// C(K, j) C(N − K, k − j) / C(N, k), whichever of the two is taken at random.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "engine/document/ReportPane.h"
#include "engine/lottery/Lottery.h"

inline constexpr int kMaxSpots = 20;

// The most spots a ticket of the lottery may have: min(20, K).
int MaxSpots(const TLottery& lottery);

// Why k spots do not fit the lottery (k above min(20, K)); empty when they do or k is 0.
QString SpotsOutsideMessage(int spots, const TLottery& lottery);

// P(j hits), j = 0 .. spots, for a ticket of `spots` of `total` balls of which `marked` are
// the draw's (Boost.Math's hypergeometric law). All zero for a shape that cannot be.
std::vector<double> SpotHitChances(int spots, int marked, int total);

// The block beside observed counts of tickets (or of ticket-draw pairs) with 0 … k hits: the
// null in words, then per j the observed count and the expected one, `trials` × P(j).
QStringList SpotsChanceLines(const QString& null, const std::vector<int64_t>& observed,
                             const std::vector<double>& chances, int64_t trials,
                             QChar decimalSeparator = QLatin1Char('.'));
void WriteSpotsChance(TReportPane& pane, const QString& null, const std::vector<int64_t>& observed,
                      const std::vector<double>& chances, int64_t trials,
                      QChar decimalSeparator = QLatin1Char('.'));
// Why a set of tickets is not one of `spots` balls each: the first (counting from 1) that
// holds another number of different balls; empty when all hold `spots`.
QString SpotsFault(const iArray2D& tickets, int spots);
// The null of random tickets: "each ticket a random k of N balls".
QString RandomTicketsNull(int spots, int balls);
// The null of random draws: "each draw a random K of N balls".
QString RandomDrawsNull(int drawn, int balls);
