#pragma once
// The chart of a one-number report drawn from the lottery's own draws.

#include <QString>
#include <functional>

#include "engine/document/Chart.h"
#include "engine/lottery/Lottery.h"

// The chart of a value per draw over the H draws before T (as the one-number reports take
// their history: a draw outside the table gives the value of no balls), T marked when drawn.
TChartModel DrawValueChart(const TLottery& lottery, const QString& title, int nextTira, int history,
                           const std::function<int(iArray balls)>& value);
