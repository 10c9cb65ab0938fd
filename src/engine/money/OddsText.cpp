/*
 * Formats the odds report's figures: exact binomial counts as multiprecision integers, "one in"
 * ratios rounded exactly to hundredths, chances in exponent form, and rows padded into aligned
 * columns on a report pane.
 */
#include "engine/money/OddsText.h"

#include <algorithm>

#include "engine/base/Language.h"

using namespace Qt::StringLiterals;

TTicketCount ExactBinomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  // C(n, k) equals C(n, n - k), so the loop runs over the smaller of the two.
  k = std::min(k, n - k);
  TTicketCount count = 1;
  // After step i the count is C(n - k + i, i), so each division is exact; for C(5, 2) the steps
  // give 1·4/1 = 4, then 4·5/2 = 10.
  for (int i = 1; i <= k; ++i) count = count * (n - k + i) / i;  // each step a binomial
  return count;
}

QString TicketCountText(const TTicketCount& count) {
  return CountText(QString::fromStdString(count.str()));
}

QString OneInText(const TTicketCount& total, const TTicketCount& count) {
  if (count <= 0) return u"-"_s;
  // Computes floor(100·total/count + 1/2) in integers, which rounds half up; total 5 and count 8
  // give (1000 + 8) / 16 = 63, shown as 0.63.
  const TTicketCount hundredths = (total * 200 + count) / (count * 2);
  const TTicketCount whole = hundredths / 100;
  const int cents = static_cast<int>(hundredths % 100);
  return TicketCountText(whole) + DecimalSign() + u"%1"_s.arg(cents, 2, 10, QLatin1Char('0'));
}

QString ChanceText(double chance) {
  if (chance <= 0) return u"0"_s;
  QString text = QString::number(chance, 'e', 3);
  return text.replace(u'.', DecimalSign());
}

void AddColumns(const std::vector<QStringList>& rows, TReportPane& pane) {
  std::vector<qsizetype> widths;
  for (const QStringList& row : rows)
    for (qsizetype c = 0; c < row.size(); ++c) {
      // A row longer than any before it adds its new columns here, so rows may differ in length.
      if (std::ssize(widths) <= c) widths.push_back(0);
      widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], row[c].size());
    }
  for (const QStringList& row : rows) {
    QString line;
    for (qsizetype c = 0; c < row.size(); ++c) {
      const qsizetype width = widths[static_cast<size_t>(c)];
      line += c == 0 ? row[c].leftJustified(width) : u"  "_s + row[c].rightJustified(width);
    }
    pane.AddLine(line);
  }
}
