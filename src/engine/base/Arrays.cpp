/*
 * Implements the list and ragged-table helpers. Each returns a new array except those taking a
 * non-const reference. Out-of-range arguments give back the input or an empty array, or change
 * nothing.
 */
#include "engine/base/Arrays.h"

#include <algorithm>

// Summed in 64 bits so that many large elements cannot overflow the 32-bit element type.
int64_t ArraySum(const iArray& a) {
  int64_t sum = 0;
  for (int32_t v : a) sum += v;
  return sum;
}

iArray ArrayReverse(const iArray& a) { return iArray(a.rbegin(), a.rend()); }

void ArrayReverseInPlace(iArray& a) { std::reverse(a.begin(), a.end()); }

iArray& ArraySort(iArray& a, int ascending) {
  if (ascending == 1)
    std::sort(a.begin(), a.end());
  else
    std::sort(a.begin(), a.end(), std::greater<>());
  return a;
}

void ArrayAppend(iArray& a, int32_t value) { a.push_back(value); }

iArray ArrayConcat(const iArray& a, const iArray& b) {
  iArray result = a;
  result.insert(result.end(), b.begin(), b.end());
  return result;
}

// Example: {1, 2, 3} with n = 1 gives {1, 2}; a negative n keeps everything, and n at or past the
// length empties it.
iArray ArrayDropLast(const iArray& a, int n) {
  const auto length = static_cast<int64_t>(a.size());
  if (n < 0) return a;
  if (n >= length) return {};
  return iArray(a.begin(), a.end() - n);
}

iArray ArrayDelete(const iArray& a, int index, int count) {
  const auto length = static_cast<int64_t>(a.size());
  if (a.empty()) return {};
  if (index < 0 || count < 0 || index >= length) return a;
  // A range reaching the end truncates at index: {1, 2, 3, 4} with index 2, count 5 gives {1, 2},
  // while index 1, count 2 gives {1, 4}.
  if (int64_t{index} + count >= length) return iArray(a.begin(), a.begin() + index);
  iArray result(a.begin(), a.begin() + index);
  result.insert(result.end(), a.begin() + index + count, a.end());
  return result;
}

iArray ArrayInsert(const iArray& a, int index, int32_t value) {
  // An index equal to the size is allowed and appends at the end.
  if (index < 0 || index > static_cast<int64_t>(a.size())) return a;
  iArray result = a;
  result.insert(result.begin() + index, value);
  return result;
}

iArray ArrayCopy(const iArray& a) { return a; }

void ArrayUnique(iArray& a) {
  iArray seen = a;
  std::sort(seen.begin(), seen.end());
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  // No duplicates, so a stays as it is.
  if (seen.size() == a.size()) return;
  std::vector<bool> taken(seen.size(), false);
  iArray result;
  result.reserve(seen.size());
  for (int32_t v : a) {
    // The value's slot in the sorted distinct copy records whether it was already kept: {3, 1, 3,
    // 2} gives {3, 1, 2}.
    const auto i =
        static_cast<size_t>(std::lower_bound(seen.begin(), seen.end(), v) - seen.begin());
    if (!taken[i]) {
      taken[i] = true;
      result.push_back(v);
    }
  }
  a = std::move(result);
}

bool ArrayContains(int32_t value, const iArray& a) {
  return std::find(a.begin(), a.end(), value) != a.end();
}

int CountCommon(const iArray& a, const iArray& b) {
  iArray sorted = b;
  std::sort(sorted.begin(), sorted.end());
  int count = 0;
  for (int32_t v : a)
    if (std::binary_search(sorted.begin(), sorted.end(), v)) ++count;
  return count;
}

iArray RowCopy(const iArray2D& table, int row, int first, int dropLast) {
  if (row < 0 || row >= static_cast<int64_t>(table.size()) || first < 0 || dropLast < 0) return {};
  const iArray& r = At(table, row);
  // Keeps elements first through size - 1 - dropLast: a row of 6 with first 1 and dropLast 2 gives
  // elements 1 to 3.
  const int64_t last = static_cast<int64_t>(r.size()) - 1 - dropLast;
  if (last < first) return {};
  return iArray(r.begin() + first, r.begin() + last + 1);
}

void RowAppend(iArray2D& table, const iArray& row) { table.push_back(row); }

void RowSet(iArray2D& table, int row, const iArray& values) {
  if (row < 0 || row >= static_cast<int64_t>(table.size())) return;
  At(table, row) = values;
}
