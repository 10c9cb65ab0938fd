#include "engine/lottery/Spots.h"

#include <QCoreApplication>
#include <algorithm>
#include <boost/math/distributions/hypergeometric.hpp>

#include "engine/base/NumbersInText.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Spots)
};

}  // namespace

int MaxSpots(const TLottery& lottery) { return std::min(kMaxSpots, lottery.BallsInDraw); }

QString SpotsOutsideMessage(int spots, const TLottery& lottery) {
  if (spots >= 0 && spots <= MaxSpots(lottery)) return {};
  return TText::tr("Spots: %1 is more than this lottery allows (1 … %2, that is min(20, K)).")
      .arg(spots)
      .arg(MaxSpots(lottery));
}

std::vector<double> SpotHitChances(int spots, int marked, int total) {
  std::vector<double> chances(static_cast<size_t>(std::max(spots, 0)) + 1, 0.0);
  if (spots < 0 || marked < 0 || total <= 0 || spots > total || marked > total) return chances;
  const boost::math::hypergeometric_distribution<double> law(
      static_cast<unsigned>(marked), static_cast<unsigned>(spots), static_cast<unsigned>(total));
  const int low = std::max(0, spots + marked - total), high = std::min(spots, marked);
  for (int j = low; j <= high; ++j)
    chances[static_cast<size_t>(j)] = boost::math::pdf(law, static_cast<unsigned>(j));
  return chances;
}

QStringList SpotsChanceLines(const QString& null, const std::vector<int64_t>& observed,
                             const std::vector<double>& chances, int64_t trials,
                             QChar decimalSeparator) {
  QStringList lines{TText::tr("Under chance (%1), with how many hits:").arg(null),
                    TText::tr("   Hits     Observed     Expected")};
  // The counts ungrouped: a grouping full stop beside a decimal point would read as one.
  for (size_t j = 0; j < observed.size() && j < chances.size(); ++j) {
    const double expected = static_cast<double>(trials) * chances[j];
    lines.append(IntPadLeft(7, static_cast<int64_t>(j)) +
                 PadLeft(13, QString::number(observed[j])) +
                 PadLeft(13, DecimalText(expected, 1, decimalSeparator)));
  }
  return lines;
}

void WriteSpotsChance(TReportPane& pane, const QString& null, const std::vector<int64_t>& observed,
                      const std::vector<double>& chances, int64_t trials, QChar decimalSeparator) {
  for (const QString& line : SpotsChanceLines(null, observed, chances, trials, decimalSeparator))
    pane.AddLine(line);
}

QString SpotsFault(const iArray2D& tickets, int spots) {
  for (size_t t = 0; t < tickets.size() && spots > 0; ++t) {
    iArray balls = tickets[t];
    std::ranges::sort(balls);
    const auto held = std::unique(balls.begin(), balls.end()) - balls.begin();
    if (held == spots) continue;
    QStringList texts;
    for (const int32_t ball : tickets[t]) texts << QString::number(ball);
    return TText::tr(
               "Ticket %1 (\"%2\") is not of %3 spots (different balls: %4): the tickets "
               "are refused.")
        .arg(t + 1)
        .arg(texts.join(u' '))
        .arg(spots)
        .arg(held);
  }
  return {};
}

QString RandomTicketsNull(int spots, int balls) {
  return TText::tr("each ticket a random %1 of %2 balls").arg(spots).arg(balls);
}

QString RandomDrawsNull(int drawn, int balls) {
  return TText::tr("each draw a random %1 of %2 balls").arg(drawn).arg(balls);
}
