// The shared array operations: lists, rows of ragged tables, numbers read out of text,
// tables through the clipboard, factorials and binomial coefficients.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TestHost.h"
#include "engine/base/Arrays.h"
#include "engine/base/ClipboardRows.h"
#include "engine/base/Combinatorics.h"
#include "engine/base/NumbersInText.h"

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Used as the upper edge of the integer range in several tests below: as a sum that would overflow
// 32 bits, as a count to clip and as an offset.
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// ---------------------------------------------------------------------------------------
// List operations

TEST(CommonFunctionsLists, EveryOperationAcceptsAnEmptyArray) {
  // Each operation accepts an empty array and returns an empty array, zero or false. ArrayInsert
  // is the one that adds an element, because index 0 equals the size of an empty array and is a
  // valid place to insert.
  const iArray empty;
  EXPECT_EQ(ArraySum(empty), 0);
  EXPECT_THAT(ArrayReverse(empty), IsEmpty());
  iArray sorted;
  EXPECT_THAT(ArraySort(sorted, 1), IsEmpty());
  EXPECT_THAT(ArraySort(sorted, 0), IsEmpty());
  iArray unique;
  ArrayUnique(unique);
  EXPECT_THAT(unique, IsEmpty());
  EXPECT_THAT(ArrayCopy(empty), IsEmpty());
  EXPECT_FALSE(ArrayContains(0, empty));
  EXPECT_EQ(CountCommon(empty, {1, 2}), 0);
  EXPECT_EQ(CountCommon({1, 2}, empty), 0);
  EXPECT_THAT(ArrayDropLast(empty, 0), IsEmpty());
  EXPECT_THAT(ArrayDelete(empty, 0, 1), IsEmpty());
  EXPECT_THAT(ArrayInsert(empty, 0, 9), ElementsAre(9));
}

// ArraySum returns a 64-bit total: two kMaxInt give 4294967294, a value a 32-bit sum could not
// hold.
TEST(CommonFunctionsLists, SumDoesNotOverflowOnLargeElements) {
  EXPECT_EQ(ArraySum({1, -2, 3}), 2);
  EXPECT_EQ(ArraySum({kMaxInt, kMaxInt}), int64_t{2} * kMaxInt);
}

TEST(CommonFunctionsLists, ReverseAsCopyAndInPlace) {
  const iArray a{1, 2, 3};
  EXPECT_THAT(ArrayReverse(a), ElementsAre(3, 2, 1));
  EXPECT_THAT(a, ElementsAre(1, 2, 3));
  iArray b{4, 5};
  ArrayReverseInPlace(b);
  EXPECT_THAT(b, ElementsAre(5, 4));
}

// ArraySort sorts in place and returns a reference to the same array. A flag of 1 sorts ascending,
// and every other flag tried (0, 2 and -1) sorts descending.
TEST(CommonFunctionsLists, SortIsAscendingOnlyForFlagOne) {
  iArray a{3, 1, 2, 3};
  iArray& same = ArraySort(a, 1);
  EXPECT_EQ(&same, &a);
  EXPECT_THAT(a, ElementsAre(1, 2, 3, 3));
  for (int flag : {0, 2, -1}) {
    iArray b{3, 1, 2, 3};
    EXPECT_THAT(ArraySort(b, flag), ElementsAre(3, 3, 2, 1)) << "flag " << flag;
    EXPECT_THAT(b, ElementsAre(3, 3, 2, 1)) << "flag " << flag;
  }
}

TEST(CommonFunctionsLists, AppendAndConcatKeepOrder) {
  iArray a{1};
  ArrayAppend(a, 7);
  EXPECT_THAT(a, ElementsAre(1, 7));
  EXPECT_THAT(ArrayConcat({1, 2}, {3, 1}), ElementsAre(1, 2, 3, 1));
  EXPECT_THAT(ArrayConcat({}, {3}), ElementsAre(3));
  EXPECT_THAT(ArrayConcat({3}, {}), ElementsAre(3));
}

// ArrayDropLast returns a copy without the last n elements. A count of zero or below keeps every
// element, and a count at or above the size gives an empty array.
TEST(CommonFunctionsLists, DropLast) {
  const iArray a{1, 2, 3, 4};
  EXPECT_THAT(ArrayDropLast(a, 1), ElementsAre(1, 2, 3));
  EXPECT_THAT(ArrayDropLast(a, 0), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(ArrayDropLast(a, -1), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(ArrayDropLast(a, 3), ElementsAre(1));
  EXPECT_THAT(ArrayDropLast(a, 4), IsEmpty());
  EXPECT_THAT(ArrayDropLast(a, 9), IsEmpty());
}

// ArrayDelete(a, start, count) returns a copy with count elements removed from start, and the
// count is clipped at the end. For example, start 3 with count 9 on five elements leaves 1 2 3. A
// start outside 0 to size-1 or a negative count returns the copy unchanged. Start 1 with count
// kMaxInt clips to the end and leaves only 1.
TEST(CommonFunctionsLists, Delete) {
  const iArray a{1, 2, 3, 4, 5};
  EXPECT_THAT(ArrayDelete(a, 1, 2), ElementsAre(1, 4, 5));
  EXPECT_THAT(ArrayDelete(a, 3, 9), ElementsAre(1, 2, 3));
  EXPECT_THAT(ArrayDelete(a, 3, 2), ElementsAre(1, 2, 3));  // reaches the end exactly
  EXPECT_THAT(ArrayDelete(a, 0, 5), IsEmpty());
  EXPECT_THAT(ArrayDelete(a, 0, 1), ElementsAre(2, 3, 4, 5));
  EXPECT_THAT(ArrayDelete(a, 2, 0), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(ArrayDelete(a, 5, 1), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(ArrayDelete(a, -1, 1), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(ArrayDelete(a, 1, -1), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(ArrayDelete(a, 1, kMaxInt), ElementsAre(1));
}

// ArrayInsert accepts an index from 0 to the size. On a two-element array, index 3 or -1 returns
// the copy unchanged.
TEST(CommonFunctionsLists, Insert) {
  const iArray a{1, 2};
  EXPECT_THAT(ArrayInsert(a, 2, 9), ElementsAre(1, 2, 9));
  EXPECT_THAT(ArrayInsert(a, 0, 9), ElementsAre(9, 1, 2));
  EXPECT_THAT(ArrayInsert(a, 1, 9), ElementsAre(1, 9, 2));
  EXPECT_THAT(ArrayInsert(a, 3, 9), ElementsAre(1, 2));
  EXPECT_THAT(ArrayInsert(a, -1, 9), ElementsAre(1, 2));
}

TEST(CommonFunctionsLists, CopyIsIndependent) {
  iArray a{1, 2};
  iArray b = ArrayCopy(a);
  b[0] = 5;
  EXPECT_THAT(a, ElementsAre(1, 2));
  EXPECT_THAT(b, ElementsAre(5, 2));
}

// Duplicates after the first occurrence are removed and the survivors keep their order: 3 1 3 2 1
// becomes 3 1 2.
TEST(CommonFunctionsLists, UniqueKeepsFirstOccurrencesInOrder) {
  iArray a{3, 1, 3, 2, 1};
  ArrayUnique(a);
  EXPECT_THAT(a, ElementsAre(3, 1, 2));
  iArray b{5, 4, 6};
  ArrayUnique(b);
  EXPECT_THAT(b, ElementsAre(5, 4, 6));
  iArray c{-1, -1, -1};
  ArrayUnique(c);
  EXPECT_THAT(c, ElementsAre(-1));
}

// CountCommon counts each element of the first array that occurs in the second, so the result
// depends on argument order. {5, 5, 7} against {5, 6} gives 2 because both fives count, while {5,
// 7} against {5, 5, 6} gives 1.
TEST(CommonFunctionsLists, ContainsAndCountCommon) {
  EXPECT_TRUE(ArrayContains(7, {5, 7}));
  EXPECT_FALSE(ArrayContains(6, {5, 7}));
  EXPECT_EQ(CountCommon({5, 5, 7}, {5, 6}), 2);
  EXPECT_EQ(CountCommon({5, 7}, {5, 5, 6}), 1);
  EXPECT_EQ(CountCommon({1, 2, 3}, {4, 5}), 0);
  EXPECT_EQ(CountCommon({3, 2, 1}, {1, 2, 3}), 3);
}

// ---------------------------------------------------------------------------------------
// Row operations

const iArray2D kDraws{{101, 1, 2, 3}, {102, 4, 5, 6}, {}};

// RowCopy(table, row, front, back) copies the row with front elements dropped from its start and
// back elements from its end. For example, a front of 1 removes the leading draw number: row 1
// gives 4 5 6.
TEST(CommonFunctionsRows, RowCopyTakesTheBallsOrTheWholeRow) {
  EXPECT_THAT(RowCopy(kDraws, 1, 1, 0), ElementsAre(4, 5, 6));
  EXPECT_THAT(RowCopy(kDraws, 0, 0, 0), ElementsAre(101, 1, 2, 3));
  EXPECT_THAT(RowCopy(kDraws, 0, 1, 1), ElementsAre(1, 2));
  EXPECT_THAT(RowCopy(kDraws, 0, 3, 0), ElementsAre(3));
}

// The result is empty when the row index is outside the table, when either drop count is negative,
// or when the two drops cover the whole row. For example, 2 + 2 on a row of four entries leaves
// nothing, and so does kMaxInt on both sides.
TEST(CommonFunctionsRows, RowCopyIsEmptyOutsideTheTableOrWhenNothingRemains) {
  EXPECT_THAT(RowCopy(kDraws, -1, 0, 0), IsEmpty());
  EXPECT_THAT(RowCopy(kDraws, 3, 0, 0), IsEmpty());
  EXPECT_THAT(RowCopy(kDraws, 0, -1, 0), IsEmpty());
  EXPECT_THAT(RowCopy(kDraws, 0, 0, -1), IsEmpty());
  EXPECT_THAT(RowCopy(kDraws, 0, 2, 2), IsEmpty());
  EXPECT_THAT(RowCopy(kDraws, 0, 4, 0), IsEmpty());
  EXPECT_THAT(RowCopy(kDraws, 0, 0, 4), IsEmpty());
  EXPECT_THAT(RowCopy(kDraws, 0, kMaxInt, kMaxInt), IsEmpty());
  EXPECT_THAT(RowCopy(kDraws, 2, 0, 0), IsEmpty());
  EXPECT_THAT(RowCopy({}, 0, 0, 0), IsEmpty());
}

// RowAppend and RowSet store a copy of the row, so changing row[0] afterwards leaves table[0] at 1
// 2.
TEST(CommonFunctionsRows, AppendAndSetCopyTheRow) {
  iArray2D table;
  iArray row{1, 2};
  RowAppend(table, row);
  RowAppend(table, {});
  row[0] = 9;
  ASSERT_EQ(table.size(), 2u);
  EXPECT_THAT(table[0], ElementsAre(1, 2));
  EXPECT_THAT(table[1], IsEmpty());

  RowSet(table, 1, row);
  EXPECT_THAT(table[1], ElementsAre(9, 2));
  RowSet(table, 0, {});
  EXPECT_THAT(table[0], IsEmpty());
}

// An index outside the table is ignored rather than growing the table.
TEST(CommonFunctionsRows, RowSetOutsideTheTableChangesNothing) {
  iArray2D table{{1}, {2}};
  RowSet(table, -1, {7});
  RowSet(table, 2, {7});
  EXPECT_EQ(table, (iArray2D{{1}, {2}}));
}

// ---------------------------------------------------------------------------------------
// Numbers out of text

TEST(CommonFunctionsText, ExtractNumbersReadsUnsignedRuns) {
  // Only runs of ASCII digits are read, and every other character separates runs. So signs are
  // dropped, "1.234" splits into 1 and 234, and leading zeros vanish.
  EXPECT_THAT(ExtractNumbers(u"12, 5;7  x9"), ElementsAre(12, 5, 7, 9));
  EXPECT_THAT(ExtractNumbers(u""), IsEmpty());
  EXPECT_THAT(ExtractNumbers(u"no digits here"), IsEmpty());
  EXPECT_THAT(ExtractNumbers(u"1.234"), ElementsAre(1, 234));
  EXPECT_THAT(ExtractNumbers(u"007"), ElementsAre(7));
  EXPECT_THAT(ExtractNumbers(u"-5 +6"), ElementsAre(5, 6));
  EXPECT_THAT(ExtractNumbers(u"0000000000000000000042"), ElementsAre(42));
  EXPECT_THAT(ExtractNumbers(u"Тираж 12: 3 4"), ElementsAre(12, 3, 4));
}

// Digits from other Unicode scripts, and the fullwidth and superscript forms, are not digits here:
// they only split runs.
TEST(CommonFunctionsText, ExtractNumbersTreatsOtherUnicodeDigitsAsSeparators) {
  // Arabic-Indic three, fullwidth one, superscript two.
  EXPECT_THAT(ExtractNumbers(u"1\u06632"), ElementsAre(1, 2));
  EXPECT_THAT(ExtractNumbers(u"\u0663"), IsEmpty());
  EXPECT_THAT(ExtractNumbers(u"4\uFF115\u00B26"), ElementsAre(4, 5, 6));
}

// A run whose value exceeds 2147483647 is skipped rather than wrapped. 4294967296 would wrap to 0
// in 32 bits and is dropped, and a run of a million nines is dropped as well while its neighbours
// stay.
TEST(CommonFunctionsText, ExtractNumbersDropsRunsAboveTheIntegerRange) {
  EXPECT_THAT(ExtractNumbers(u"99999999999 4"), ElementsAre(4));
  EXPECT_THAT(ExtractNumbers(u"2147483647 2147483648"), ElementsAre(kMaxInt));
  EXPECT_THAT(ExtractNumbers(u"4294967296 4294967297"), IsEmpty());  // wrap to 0 and 1 in 32 bits
  const QString huge = u"3 "_s + QString(1000000, u'9') + u" 8"_s;
  EXPECT_THAT(ExtractNumbers(huge), ElementsAre(3, 8));
}

// Only a '-' directly before a digit run makes the number negative. In "--3" only the second minus
// touches the run, a trailing minus is ignored, and "- 4" stays positive because of the space.
TEST(CommonFunctionsText, ExtractSignedNumbersHonoursAMinusRightBeforeARun) {
  EXPECT_THAT(ExtractSignedNumbers(u"5-3"), ElementsAre(5, -3));
  EXPECT_THAT(ExtractSignedNumbers(u"--3"), ElementsAre(-3));
  EXPECT_THAT(ExtractSignedNumbers(u"3-"), ElementsAre(3));
  EXPECT_THAT(ExtractSignedNumbers(u"-1, -20 - 4"), ElementsAre(-1, -20, 4));
  EXPECT_THAT(ExtractSignedNumbers(u"-0"), ElementsAre(0));
  EXPECT_THAT(ExtractSignedNumbers(u"-007"), ElementsAre(-7));
  EXPECT_THAT(ExtractSignedNumbers(u"\u22125"),
              ElementsAre(5));  // the typographic minus is no sign
  EXPECT_THAT(ExtractSignedNumbers(u""), IsEmpty());
}

// The negative side reaches one further than the positive side, down to -2147483648.
// ExtractNumbers reads the same text as the unsigned run 2147483648, which is out of range, so it
// gives nothing.
TEST(CommonFunctionsText, ExtractSignedNumbersKeepsTheSignedRangeOfRuns) {
  // A signed run is kept when it fits a 32-bit integer: down to -2147483648, up to 2147483647.
  EXPECT_THAT(ExtractSignedNumbers(u"-2147483647 -2147483648 -2147483649 1"),
              ElementsAre(-kMaxInt, -kMaxInt - 1, 1));
  EXPECT_THAT(ExtractSignedNumbers(u"2147483647 2147483648 -99999999999 -4"),
              ElementsAre(kMaxInt, -4));
  EXPECT_THAT(ExtractNumbers(u"-2147483648"), IsEmpty());
}

// CR, LF and CRLF each end a line. A final line end adds no empty line after it, and empty text
// gives no lines at all.
TEST(CommonFunctionsText, SplitLinesAcceptsEveryLineEnd) {
  EXPECT_EQ(SplitLines(u"a\rb\nc\r\nd"), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
  EXPECT_EQ(SplitLines(u"a\r\n"), (QStringList{u"a"_s}));
  EXPECT_EQ(SplitLines(u"a\n"), (QStringList{u"a"_s}));
  EXPECT_EQ(SplitLines(u"\r\n\r\n"), (QStringList{QString(), QString()}));
  EXPECT_EQ(SplitLines(u"\n\r"), (QStringList{QString(), QString()}));  // LF CR is two ends
  EXPECT_EQ(SplitLines(u"a\n\nb"), (QStringList{u"a"_s, QString(), u"b"_s}));
  EXPECT_EQ(SplitLines(u"one"), (QStringList{u"one"_s}));
  EXPECT_TRUE(SplitLines(u"").isEmpty());
}

// Lines with no digits produce no row. The bounded overload reads at most the given number of rows
// and sets more only when a further line with numbers remains.
TEST(CommonFunctionsText, TextToRowsSkipsLinesWithoutNumbers) {
  const iArray2D rows = TextToRows({u"101 1 2 3"_s, QString(), u"note"_s, u"102 4 5 6"_s});
  EXPECT_EQ(rows, (iArray2D{{101, 1, 2, 3}, {102, 4, 5, 6}}));
  EXPECT_TRUE(TextToRows({}).empty());
  // Read in place, bounded: the same rows as splitting the lines first.
  for (const QString& text : {u"1 2\r\n\r\nx\n3\r4 5"_s, u"\n\r7"_s, u"8\r\n"_s, QString()}) {
    bool more = true;
    EXPECT_EQ(TextToRows(text, 10, &more), TextToRows(SplitLines(text)));
    EXPECT_FALSE(more);
  }
  bool more = false;
  EXPECT_EQ(TextToRows(u"1\nno\n2\n3"_s, 2, &more), (iArray2D{{1}, {2}}));
  EXPECT_TRUE(more);
  EXPECT_EQ(TextToRows(u"1\nno\n2\nno"_s, 2, &more), (iArray2D{{1}, {2}}));
  EXPECT_FALSE(more);  // lines without numbers are no further rows
}

// Each number is followed by a space and each row by CRLF, so an empty row becomes a bare CRLF and
// no rows give empty text.
TEST(CommonFunctionsText, RowsToTextEndsEveryNumberWithASpaceAndEveryLineWithCrLf) {
  EXPECT_EQ(RowsToText({{1, 2}, {}}), u"1 2 \r\n\r\n"_s);
  EXPECT_EQ(RowsToText({{-5, 10}}), u"-5 10 \r\n"_s);
  EXPECT_EQ(RowsToText({}), QString());
}

// The clipboard text keeps the empty row, but reading it back drops that row because the line has
// no numbers.
TEST(CommonFunctionsText, ClipboardRoundTrip) {
  TTestHost host;
  RowsToClipboard({{101, 1, 2, 3}, {}, {102, 4, 5, 6}}, host);
  EXPECT_EQ(host.Clipboard, u"101 1 2 3 \r\n\r\n102 4 5 6 \r\n"_s);
  EXPECT_EQ(ClipboardToRows(host), (iArray2D{{101, 1, 2, 3}, {102, 4, 5, 6}}));

  host.Clipboard = u"7 8\rtext\n\n9, 10\r\n11"_s;
  EXPECT_EQ(ClipboardToRows(host), (iArray2D{{7, 8}, {9, 10}, {11}}));
  host.Clipboard.clear();
  EXPECT_TRUE(ClipboardToRows(host).empty());
}

// ---------------------------------------------------------------------------------------
// Numbers

TEST(CommonFunctionsNumbers, Factorial) {
  // Factorial is computed in double: 170! is still finite and 171! overflows to infinity.
  EXPECT_EQ(Factorial(0), 1.0);
  EXPECT_EQ(Factorial(1), 1.0);
  EXPECT_EQ(Factorial(5), 120.0);
  EXPECT_EQ(Factorial(20), 2432902008176640000.0);
  EXPECT_TRUE(std::isfinite(Factorial(170)));
  EXPECT_TRUE(std::isinf(Factorial(171)));
}

// Binomial is a double and only close to the exact count, so RoundHalfEven is used to recover the
// integer.
TEST(CommonFunctionsNumbers, BinomialIsCloseToTheInteger) {
  EXPECT_NEAR(Binomial(36, 5), 376992.0, 1e-6);
  EXPECT_EQ(RoundHalfEven(Binomial(36, 5)), 376992);
  EXPECT_EQ(RoundHalfEven(Binomial(45, 6)), 8145060);
  EXPECT_EQ(RoundHalfEven(Binomial(20, 10)), 184756);
  const double big = Binomial(170, 85);
  EXPECT_TRUE(std::isfinite(big));
  EXPECT_NEAR(big / 9.144841845131556e49, 1.0, 1e-12);
}

// The result is 0 when k exceeds n. It is also 0 for n of 171 or more, even with k of 0, where n!
// is infinite.
TEST(CommonFunctionsNumbers, BinomialEdges) {
  EXPECT_EQ(Binomial(5, 36), 0.0);
  for (int n : {0, 1, 10, 170}) {
    EXPECT_EQ(Binomial(n, 0), 1.0) << n;
    EXPECT_EQ(Binomial(n, n), 1.0) << n;
  }
  EXPECT_EQ(Binomial(36, 1), 36.0);
  // Every n from 171 on overflows a factorial, whatever k.
  EXPECT_EQ(Binomial(200, 5), 0.0);
  EXPECT_EQ(Binomial(171, 1), 0.0);
  EXPECT_EQ(Binomial(171, 0), 0.0);
}

// BinomialText gives the exact decimal count, while BinomialCount saturates at the int64 maximum.
// The loop below checks that both agree for every n up to 60.
TEST(CommonFunctionsNumbers, BinomialTextIsExactBeyondSixtyFourBits) {
  EXPECT_EQ(BinomialText(36, 5), u"376992"_s);
  EXPECT_EQ(BinomialText(49, 0), u"1"_s);
  EXPECT_EQ(BinomialText(5, 36), u"0"_s);
  EXPECT_EQ(BinomialText(5, -1), u"0"_s);
  EXPECT_EQ(BinomialText(67, 33), u"14226520737620288370"_s);  // just above 2^63
  EXPECT_EQ(BinomialText(100, 50), u"100891344545564193334812497256"_s);
  // Where BinomialCount saturates, the text is the count itself.
  EXPECT_EQ(BinomialCount(255, 127), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(BinomialText(255, 127).size(), 76);
  EXPECT_TRUE(BinomialText(255, 127).startsWith(u"288432"_s));
  for (int n = 0; n <= 60; ++n)
    for (int k = 0; k <= n; ++k)
      ASSERT_EQ(BinomialText(n, k), QString::number(BinomialCount(n, k))) << n << ' ' << k;
}

// Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Values that
// are not exact halves round to the nearest integer.
TEST(CommonFunctionsNumbers, RoundHalfEven) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(-3.5), -4);
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(2.4999), 2);
  EXPECT_EQ(RoundHalfEven(2.5001), 3);
  EXPECT_EQ(RoundHalfEven(-0.4), 0);
}

}  // namespace
