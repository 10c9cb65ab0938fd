#pragma once
// The best published wheels: for each cell (v numbers, tickets of k, "t if m") of the table in
// wheels/records.csv, the smallest size published and the best lower bound proven, with their
// source (the La Jolla Covering Repository for coverings, the lotto-design tables of
// coveringrepository.com). A wheel as small as the best lower bound is proven minimal.

#include <QString>
#include <cstdint>
#include <optional>

struct TWheelRecord {
  int64_t BestKnown = 0;   // the smallest wheel published for the cell
  int64_t LowerBound = 0;  // the best lower bound published (0: none beyond the formulas)
  QString Source;          // "La Jolla Covering Repository", …
};

// The cell's published record, when the table has one.
std::optional<TWheelRecord> PublishedWheelRecord(int v, int k, int t, int m);
