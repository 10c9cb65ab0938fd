#pragma once
// Where a result file's values change range: a game that widens or narrows a pool (Mega
// Millions' gold ball ran 1 … 25 until April 2025, then 1 … 24) gives values above the draws
// file's highest ball in one part of the file and none in the other. That is told from a
// mistyped ball, which is a bad row of its own, by how many such values a part holds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

struct TRangeChange {
  size_t Last = 0;  // the first part's last row (an index into the rows given)
  size_t Next = 0;  // the second part's first row
  int HighBefore = 0, HighAfter = 0;
  bool FitsAfter = true;  // the second part holds no value above the limit (else the first)
};

// The change of range in a file's rows, given each row's highest value of a pool in the file's
// order (0: the row gives none), against the draws file's highest ball. Found when two values
// or more lie above the limit, all in one part of the file, and the other part is long enough
// to hold three such values at the rate the first holds them (there the chance of none is
// about 5%); else the values above the limit are plain bad rows.
std::optional<TRangeChange> FindRangeChange(std::span<const uint16_t> highs, int limit);
