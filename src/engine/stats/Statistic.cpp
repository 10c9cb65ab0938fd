/*
 * Counts how many rows of a combination pool share 0, 1, 2, ... balls with a draw's result, prints
 * those counts with percentages as report lines, and computes a series' first-tenth to last-tenth
 * ratio. ReLoad must run before Print, since Print only reads TotalComb and WinStat.
 */
#include "engine/stats/Statistic.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "engine/base/Combinatorics.h"
#include "engine/base/NumbersInText.h"

using namespace Qt::StringLiterals;

namespace {

// Gives tr() the WinStatistic context, so these strings are translated under that name.
struct TText {
  Q_DECLARE_TR_FUNCTIONS(WinStatistic)
};

// Which values 0..255 the result range holds: a row's matches by lookup, not by search.
std::array<bool, 256> BallSet(const iArray& balls) {
  // Balls outside 0..255 are dropped, so they never count as matched.
  std::array<bool, 256> set{};
  for (int32_t b : balls)
    if (b >= 0 && b < 256) At(set, b) = true;
  return set;
}

}  // namespace

void TWinStatistic::ReLoad(const iArray2D& mTable, const iArray& resultRange) {
  size_t longest = 0;
  for (const iArray& row : mTable) longest = std::max(longest, row.size());
  // No row can match more balls than it holds or than the result range has; the m <= limit check
  // keeps every index inside WinStat.
  const size_t limit = std::min(longest, resultRange.size());
  WinStat.assign(limit + 1, 0);
  for (const iArray& row : mTable) {
    const size_t m = static_cast<size_t>(CountCommon(row, resultRange));
    if (m <= limit) ++WinStat[m];
  }
  TotalComb = static_cast<int64_t>(mTable.size());
}

void TWinStatistic::ReLoad(const TCombinationTable& mTable, const iArray& resultRange) {
  const size_t longest = mTable.IsEmpty() ? 0 : static_cast<size_t>(mTable.RowLength());
  const size_t limit = std::min(longest, resultRange.size());
  WinStat.assign(limit + 1, 0);
  const std::array<bool, 256> drawn = BallSet(resultRange);
  for (int64_t i = 0; i < mTable.RowCount(); ++i) {
    size_t m = 0;
    // Each bool adds 0 or 1, and a uint8_t ball can never index past 255.
    for (uint8_t ball : mTable.Row(i)) m += drawn[ball];
    if (m <= limit) ++WinStat[m];
  }
  TotalComb = mTable.RowCount();
}

void TWinStatistic::Print(TReportPane& reTemp, int iLine) const {
  QStringList lines;
  lines.append(Zagolovok);
  // The heads are 21 characters in every language: the counts stand in one column.
  lines.append(TText::tr("Total combinations = ") +
               PadLeft(11, GroupThousands(QString::number(TotalComb))));
  const size_t last = WinStat.empty() ? 0 : WinStat.size() - 1;
  for (size_t m = 0; m < WinStat.size(); ++m) {
    QString line = TText::tr("Matches %1         = ").arg(IntPadLeft(2, static_cast<int64_t>(m))) +
                   PadLeft(11, GroupThousands(QString::number(WinStat[m])));
    // The last line, for the most matches, gets no percentage.
    if (m < last && TotalComb > 0) {
      const double percent =
          static_cast<double>(WinStat[m]) / static_cast<double>(TotalComb) * 100.0;
      line += u"    "_s + PadLeft(6, DecimalText(percent, 3, DecimalSeparator)) + u'%';
    }
    lines.append(line);
  }
  // Lines are inserted one after another from iLine, which keeps the block in order.
  if (iLine < 0 || iLine > reTemp.LineCount()) iLine = reTemp.LineCount();
  for (const QString& line : lines) reTemp.InsertLine(iLine++, line);
}

double Deviation(const iArray& values) {
  if (values.empty()) return 0.0;
  const size_t n = values.size();
  size_t a = 1;
  // Half-even rounding gives a tenth of 2 for n = 25 (2.5) and 4 for n = 35 (3.5); up to 10 values
  // use a tenth of 1.
  if (n > 10) a = static_cast<size_t>(RoundHalfEven(static_cast<double>(n) / 10.0));
  int64_t s1 = 0, s2 = 0;
  for (size_t i = 0; i < a; ++i) {
    s1 += values[i];
    s2 += values[n - 1 - i];
  }
  // For {5, 4, 3, 2, 1}: a = 1, s1 = 5, s2 = 1, result 5.0.
  return s2 > 0 ? static_cast<double>(s1) / static_cast<double>(s2) : 0.0;
}

QString DeviationText(const iArray& values, QChar decimalSeparator) {
  const double deviation = Deviation(values);
  return deviation > 0 ? DecimalText(deviation, 3, decimalSeparator) : u"x.xxx"_s;
}
