#pragma once
// The wheel panel's money: with a prize table beside the draws file (PanelMoney.h), a wheel's
// cost and expected value and its prize table in money (engine/money/WheelMoney.h), and the
// cost and expected value of its tickets over the draws of its history.

#include <vector>

#include "engine/wheels/WheelReport.h"
#include "gui/panels/PanelMoney.h"

// What a ticket of the wheel wins at each match count, for its prize table (none: no table).
std::vector<double> PanelWheelPays(const TPanelMoney& money, const TWheel& wheel);
// After the wheel's report.
void ShowPanelWheelMoney(const TPanelMoney& money, const TWheelShown& shown, TReportPane& pane);
// After its history.
void ShowPanelHistoryValue(const TPanelMoney& money, const TWheelHistory& history,
                           TReportPane& pane);
