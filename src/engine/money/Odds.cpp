#include "engine/money/Odds.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/special_functions/binomial.hpp>
#include <cmath>
#include <limits>

#include "engine/base/Combinatorics.h"
#include "engine/base/Language.h"
#include "engine/money/Expected.h"
#include "engine/money/OddsText.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Odds)
};

// C(n, k) exactly while 64 bits hold it, else as near as a double holds it.
double Count(int n, int k) {
  if (k < 0 || k > n) return 0;
  const int64_t exact = BinomialCount(n, k);
  if (exact < std::numeric_limits<int64_t>::max()) return static_cast<double>(exact);
  return boost::math::binomial_coefficient<double>(static_cast<unsigned>(n),
                                                   static_cast<unsigned>(k));
}

// The chances of 0 … k matches of a k-ball ticket when `drawn` of n balls are drawn.
std::vector<double> Matches(int k, int drawn, int n) {
  const boost::math::hypergeometric_distribution<double> law(
      static_cast<unsigned>(drawn), static_cast<unsigned>(k), static_cast<unsigned>(n));
  std::vector<double> chances(static_cast<size_t>(k) + 1, 0.0);
  const int least = std::max(0, k + drawn - n), most = std::min(k, drawn);
  for (int j = least; j <= most; ++j) chances[static_cast<size_t>(j)] = pdf(law, j);
  return chances;
}

}  // namespace

QString OddsSpotsFault(const TLottery& game, int spots) {
  if (spots == 0) return {};
  if (game.Second.Has())
    return TText::tr("Tickets of k spots are keno tickets of one pool; this game has two.");
  return SpotsOutsideMessage(spots, game);
}

TOdds GameOdds(const TLottery& game, int spots) {
  TOdds odds;
  odds.Spots = spots;
  const int k = spots > 0 ? spots : game.BallsInDraw;
  const std::vector<double> main = Matches(k, game.BallsInDraw, game.MaxBall);
  const TSecondPool second = spots > 0 ? TSecondPool{} : game.Second;
  const std::vector<double> extra =
      second.Has() ? Matches(second.BallsInDraw, second.BallsInDraw, second.MaxBall)
                   : std::vector<double>{1.0};
  odds.Total =
      Count(game.MaxBall, k) * (second.Has() ? Count(second.MaxBall, second.BallsInDraw) : 1.0);
  double atLeast = 0;
  for (int m = k; m >= 0; --m) {
    atLeast += main[static_cast<size_t>(m)];
    for (int b = static_cast<int>(extra.size()) - 1; b >= 0; --b) {
      TOddsTier tier;
      tier.Main = m;
      tier.Second = b;
      tier.Probability = main[static_cast<size_t>(m)] * extra[static_cast<size_t>(b)];
      // Counted exactly as products of binomials, not from the rounded chance.
      tier.Combinations =
          Count(game.BallsInDraw, m) * Count(game.MaxBall - game.BallsInDraw, k - m) *
          (second.Has() ? Count(second.BallsInDraw, b) *
                              Count(second.MaxBall - second.BallsInDraw, second.BallsInDraw - b)
                        : 1.0);
      tier.AtLeast = atLeast;
      odds.Tiers.push_back(tier);
    }
  }
  return odds;
}

namespace {

// A line of the table: a tier, or its part with or without the bonus ball where the prize table
// pays that apart; Prize the tier of the table it wins (null: none, or no table).
struct TOddsRow {
  TOddsTier Tier;
  bool Bonus = false;
  const TPrizeTier* Prize = nullptr;
  TTicketCount Count;  // Tier.Combinations exactly, for the text
};

// The tickets of k balls (k spots) matching m of the K drawn and b of the second pool's,
// exactly.
TTicketCount ExactTier(const TLottery& game, int k, int m, int b, bool secondPool) {
  TTicketCount main =
      ExactBinomial(game.BallsInDraw, m) * ExactBinomial(game.MaxBall - game.BallsInDraw, k - m);
  if (!secondPool) return main;
  const TSecondPool& second = game.Second;
  return main * ExactBinomial(second.BallsInDraw, b) *
         ExactBinomial(second.MaxBall - second.BallsInDraw, second.BallsInDraw - b);
}

// Every ticket of the game (of k spots), exactly.
TTicketCount ExactTotal(const TLottery& game, int spots) {
  if (spots > 0) return ExactBinomial(game.MaxBall, spots);
  TTicketCount main = ExactBinomial(game.MaxBall, game.BallsInDraw);
  if (game.Second.Has()) main *= ExactBinomial(game.Second.MaxBall, game.Second.BallsInDraw);
  return main;
}

// The tiers as rows, each beside what the prize table (if any) pays it. The bonus ball is one
// of the N - K balls left after the main draw: a ticket of m matches holds it in
// C(K, m) C(N - K - 1, K - m - 1) of its C(K, m) C(N - K, K - m) tickets.
std::vector<TOddsRow> OddsRows(const TLottery& game, const TOdds& odds, const TPrizeTable* table) {
  std::vector<TOddsRow> rows;
  const int k = game.BallsInDraw, rest = game.MaxBall - game.BallsInDraw;
  const bool secondPool = odds.Spots == 0 && game.Second.Has();
  for (const TOddsTier& tier : odds.Tiers) {
    const TPrizeTier* bonus =
        table != nullptr && odds.Spots == 0 ? table->FindBonus(tier.Main) : nullptr;
    TOddsRow row{
        tier, false, table != nullptr ? table->Find(odds.Spots, tier.Main, tier.Second) : nullptr,
        ExactTier(game, odds.Spots > 0 ? odds.Spots : k, tier.Main, tier.Second, secondPool)};
    if (bonus != nullptr) {
      TOddsRow withBonus{tier, true, bonus,
                         ExactBinomial(k, tier.Main) * ExactBinomial(rest - 1, k - tier.Main - 1)};
      withBonus.Tier.Combinations = Count(k, tier.Main) * Count(rest - 1, k - tier.Main - 1);
      withBonus.Tier.Probability = tier.Probability * (k - tier.Main) / rest;
      row.Tier.Combinations -= withBonus.Tier.Combinations;
      row.Tier.Probability -= withBonus.Tier.Probability;
      row.Count -= withBonus.Count;
      rows.push_back(withBonus);
    }
    rows.push_back(row);
  }
  return rows;
}

// The tier's matches as the table shows them: "3 + 1", "3", "5 + bonus", or the hits of a keno
// ticket.
QString MatchText(const TOddsRow& row, bool twoPools) {
  const TOddsTier& tier = row.Tier;
  if (row.Bonus) return TText::tr("%1 + bonus").arg(tier.Main);
  return twoPools ? u"%1 + %2"_s.arg(tier.Main).arg(tier.Second) : QString::number(tier.Main);
}

QJsonObject TierJson(const TOddsRow& row, bool keno, std::optional<double> prize) {
  const TOddsTier& tier = row.Tier;
  QJsonObject json{{u"combinations"_s, tier.Combinations},
                   {u"probability"_s, tier.Probability},
                   {u"one_in"_s, tier.OneIn()}};
  if (keno) {
    json.insert(u"hits"_s, tier.Main);
    json.insert(u"at_least"_s, tier.AtLeast);
  } else {
    json.insert(u"main"_s, tier.Main);
    json.insert(u"second"_s, tier.Second);
  }
  if (row.Bonus) json.insert(u"bonus"_s, true);
  if (prize) json.insert(u"prize"_s, *prize);
  return json;
}

void ShowOddsHead(const TLottery& game, const TOddsParams& params, const TTicketCount& tickets,
                  TReportPane& pane) {
  const QString total = TicketCountText(tickets);
  if (params.Spots > 0) {
    pane.AddLine(TText::tr("A ticket of %1 spots against a draw of %2: of its %3 choices, how "
                           "many hit j of the drawn balls.")
                     .arg(params.Spots)
                     .arg(game.GameText(), total));
    pane.AddLine(TText::tr("P(j) = C(%1, j) C(%2, %3 - j) / C(%4, %3), the hypergeometric law.")
                     .arg(game.BallsInDraw)
                     .arg(game.MaxBall - game.BallsInDraw)
                     .arg(params.Spots)
                     .arg(game.MaxBall));
  } else {
    pane.AddLine(TText::tr("Every prize tier of %1: of the %2 tickets, how many match, and one in "
                           "how many tickets that is.")
                     .arg(game.GameText(), total));
  }
  pane.AddLine(QString());
}

// The chance of any prize: of the tiers the prize table pays for this ticket, or, without a
// table that pays such tickets, of every tier that matches a ball. json "any_prize".
void ShowAnyPrize(const std::vector<TOddsRow>& rows, const TOddsParams& params,
                  const TTicketCount& total, TReportPane& pane) {
  const bool paid = params.Prizes && params.Prizes->Pays(params.Spots);
  const double jackpot = params.Prizes ? params.Jackpot.value_or(params.Prizes->Jackpot) : 0;
  TOddsTier any;
  TTicketCount count = 0;
  for (const TOddsRow& row : rows) {
    const bool counts = paid ? row.Prize != nullptr && (row.Prize->Kind == TPrizeKind::Jackpot ||
                                                        row.Prize->Value(jackpot) > 0)
                             : row.Tier.Main + row.Tier.Second > 0;
    if (!counts) continue;
    any.Combinations += row.Tier.Combinations;
    any.Probability += row.Tier.Probability;
    count += row.Count;
  }
  pane.AddLine((paid ? TText::tr("Any prize (a tier the prize table pays): 1 in %1, a chance of "
                                 "%2.")
                     : TText::tr("Any match (a tier of one ball or more; no prize table pays "
                                 "these tickets): 1 in %1, a chance of %2."))
                   .arg(OneInText(total, count), ChanceText(any.Probability)));
  pane.JsonKeys.insert(
      u"any_prize"_s, QJsonObject{{u"probability"_s, any.Probability}, {u"one_in"_s, any.OneIn()}});
}

}  // namespace

void ShowOdds(const TLottery& game, const TOddsParams& params, TReportPane& pane) {
  pane.Clear();
  if (const QString fault = OddsSpotsFault(game, params.Spots); !fault.isEmpty()) {
    pane.AddLine(fault);
    return;
  }
  const TOdds odds = GameOdds(game, params.Spots);
  const bool keno = params.Spots > 0, twoPools = !keno && game.Second.Has();
  const TPrizeTable* table = params.Prizes.get();
  const double jackpot = table != nullptr ? params.Jackpot.value_or(table->Jackpot) : 0;
  const std::vector<TOddsRow> rows = OddsRows(game, odds, table);
  const TTicketCount total = ExactTotal(game, params.Spots);
  ShowOddsHead(game, params, total, pane);
  std::vector<QStringList> cells{{keno ? TText::tr("Hits") : TText::tr("Match"),
                                  TText::tr("Combinations"), TText::tr("Probability")}};
  if (keno) cells.front() << TText::tr("At least");
  cells.front() << TText::tr("1 in");
  if (table != nullptr) cells.front() << TText::tr("Prize");
  QJsonArray tiers;
  double sum = 0;
  for (const TOddsRow& row : rows) {
    const TOddsTier& tier = row.Tier;
    sum += tier.Probability;
    std::optional<double> prize;
    if (table != nullptr) prize = row.Prize != nullptr ? row.Prize->Value(jackpot) : 0.0;
    QStringList& line = cells.emplace_back(QStringList{
        MatchText(row, twoPools), TicketCountText(row.Count), ChanceText(tier.Probability)});
    if (keno) line << ChanceText(tier.AtLeast);
    line << OneInText(total, row.Count);
    if (row.Prize != nullptr) line << NumberText(*prize, 2);
    tiers.append(TierJson(row, keno, prize));
  }
  AddColumns(cells, pane);
  pane.AddLine(QString());
  pane.AddLine(TText::tr("The tiers add up to %1 of all tickets.").arg(NumberText(sum, 7)));
  pane.JsonKeys = {{u"tiers"_s, tiers}, {u"total"_s, odds.Total}};
  if (keno) pane.JsonKeys.insert(u"spots"_s, params.Spots);
  ShowAnyPrize(rows, params, total, pane);
  if (params.Prizes) ShowExpectedValue(game, params, pane);
}
