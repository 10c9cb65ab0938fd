#pragma once
// The array types every other unit uses, the element at a signed index, list arithmetic and
// row handling in ragged tables.

#include <QStringList>
#include <cassert>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

// The element at a signed index (a count, a position, a draw offset) of a vector or array:
// At(table, i) for table[static_cast<size_t>(i)]. The index must not be negative.
template <typename TContainer, typename TIndex>
constexpr decltype(auto) At(TContainer&& container, TIndex index) {
  static_assert(std::is_integral_v<TIndex>);
  if constexpr (std::is_signed_v<TIndex>) assert(index >= 0);
  return std::forward<TContainer>(container)[static_cast<size_t>(index)];
}

using iArray = std::vector<int32_t>;
using iArray2D = std::vector<iArray>;  // rows may differ in length
using bArray = std::vector<bool>;
using sArray = QStringList;

// List operations. All treat arrays as values.
int64_t ArraySum(const iArray& a);
iArray ArrayReverse(const iArray& a);
void ArrayReverseInPlace(iArray& a);
// Ascending when `ascending` is 1, descending for any other value; sorts in place and returns it.
iArray& ArraySort(iArray& a, int ascending);
void ArrayAppend(iArray& a, int32_t value);
iArray ArrayConcat(const iArray& a, const iArray& b);
iArray ArrayDropLast(const iArray& a, int n);
iArray ArrayDelete(const iArray& a, int index, int count);
iArray ArrayInsert(const iArray& a, int index, int32_t value);
iArray ArrayCopy(const iArray& a);
void ArrayUnique(iArray& a);  // keeps the first occurrence of each value, in input order
bool ArrayContains(int32_t value, const iArray& a);
// How many elements of a occur in b (repetitions in a count each, repetitions in b add nothing).
int CountCommon(const iArray& a, const iArray& b);

// Row operations on ragged tables.
iArray RowCopy(const iArray2D& table, int row, int first, int dropLast);
void RowAppend(iArray2D& table, const iArray& row);
void RowSet(iArray2D& table, int row, const iArray& values);
