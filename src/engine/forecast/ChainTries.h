#pragma once
// The distinct filter chains a player backtested on one history, kept in the settings: whoever
// tries twenty chains finds one that looks good by luck, so the backtest's verdict allows for
// every chain tried (TBacktestParams::Tries). A chain is its ticked filters and the available
// balls; the same chain backtested again is not a new try.

#include <QByteArray>
#include <QString>

#include "engine/base/Settings.h"
#include "engine/forecast/Prognoz.h"

inline constexpr int kChainTriesKept = 10'000;  // beyond this the count stays where it is

// The identity of a chain: its filter set (FilterSetKey) with the ticked fields' texts (spaces
// collapsed) and the available balls; an unticked filter's text does not count.
QByteArray ChainKey(const QString& availableBalls, const TPrognozFields& fields);

// The chains tried on the history at `historyPath` (its absolute path names it).
int ChainTries(const TSettings& settings, const QString& historyPath);
// Counts the chain (once) and returns the chains tried, this one among them.
int RecordChainTry(TSettings& settings, const QString& historyPath, const QByteArray& key);
void ResetChainTries(TSettings& settings, const QString& historyPath);
