#pragma once
// A game's prize table: the ticket's price and currency, the jackpot, and per tier (m main and
// b second-pool balls matched; for keno, m hits of a ticket of k spots) a fixed prize, the
// jackpot, or a share of the prize pool with an estimate of what it pays. A small JSON file
// beside the draws file ("NAME.prizes.json") that other tools may write too:
//   {"price": 3, "currency": "CAD", "jackpot": 5000000, "tiers": [
//     {"main": 3, "second": 0, "prize": 10}, {"main": 6, "second": 0, "prize": "jackpot"},
//     {"main": 5, "second": 0, "share": 0.04, "estimate": 2500}]}
// Optional: "game" ("6x49", "5x69+1x26", checked against the draws), "source", "url",
// "retrieved", "note" (shown beside the expected value); per tier "spots" (keno) and "bonus":
// true (the tier needs the bonus ball drawn from the main drum, as 6 of 49's 5 + bonus). What
// a winner is paid in cash, also optional: "cash_share" (the advertised jackpot's cash value
// as a fraction of it, 0.45 for an annuity paid at once), "tax" (the fraction of every prize
// taken as tax) and "sales" (the tickets sold in a draw besides the player's, with whose
// winners the jackpot is shared). Keys it does not know are kept.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

#include "engine/lottery/FileKind.h"
#include "engine/lottery/Lottery.h"

enum class TPrizeKind { Fixed, Jackpot, Share };

// The largest amounts taken: a ticket's price or stake, and a prize or jackpot. Far above any
// game's, they keep every total (a record plays at most kMaxRecordPlays tickets) finite.
inline constexpr double kMaxPrice = 1e12;
inline constexpr double kMaxPrize = 1e15;
// The most tickets a draw is taken to sell: far above any game's.
inline constexpr double kMaxSales = 1e12;
// "1,000,000,000,000": a bound of amounts as the messages name it.
QString AmountBoundText(double bound);

struct TPrizeTier {
  int Main = 0;        // m main balls matched (keno: hits)
  int Second = 0;      // b second-pool balls matched
  int Spots = 0;       // keno: the ticket's k spots; 0 a ticket of the game's K balls
  bool Bonus = false;  // also the bonus ball drawn from the main drum
  TPrizeKind Kind = TPrizeKind::Fixed;
  double Prize = 0;  // Fixed: the prize; Share: the estimate of what the share pays
  double Share = 0;  // Share: the fraction of the prize pool
  // What the tier pays with the jackpot at `jackpot`.
  double Value(double jackpot) const { return Kind == TPrizeKind::Jackpot ? jackpot : Prize; }
};

struct TPrizeTable {
  QString Game;  // "6x49", "5x69+1x26": the game it is for; empty for any
  double Price = 0;
  QString Currency;
  double Jackpot = 0;
  std::vector<TPrizeTier> Tiers;
  // The cash terms (none: not stated): the jackpot's cash share (0 … 1], the tax on prizes
  // [0 … 1) and the tickets sold besides the player's.
  std::optional<double> CashShare, Tax, Sales;
  QJsonObject Document;  // the file as read: its other keys are written back as they were
  bool Keno() const;     // tiers of k-spot tickets
  bool HasCashTerms() const { return CashShare || Tax || Sales; }
  QString Note() const;  // the table's "note", empty when none
  bool HasBonus() const;
  // Tiers of tickets of k spots (0: of the game's own balls).
  bool Pays(int spots) const;
  // The tier a ticket of k spots (0: of the game's balls) matching m + b wins, without the
  // bonus ball; null when it wins none.
  const TPrizeTier* Find(int spots, int main, int second) const;
  // The tier of m main balls and the bonus ball (a ticket of the game's balls); null if none.
  const TPrizeTier* FindBonus(int main) const;
};

struct TPrizeTableRead {
  TPrizeTable Table;
  QString Fault;  // why the table is refused: the line and the reason; empty when read
};

// The table of a JSON text, its shape checked (not yet against a game).
TPrizeTableRead ReadPrizeTable(const QByteArray& json);
// Why an amount of the table is above its bound (the price kMaxPrice, the jackpot and every
// prize or estimate kMaxPrize); empty when none is.
QString PrizeAmountsFault(const TPrizeTable& table);
// Why the table does not fit the game (its name, a tier's matches, keno spots); empty when it
// does.
QString PrizeTableFault(const TPrizeTable& table, const TLottery& lottery);
// The table of a file, read and checked against the game; the fault names the file.
TPrizeTableRead ReadPrizeFile(const QString& path, const TLottery& lottery);
// The table as indented JSON, the document's other keys kept.
QByteArray PrizeTableJson(const TPrizeTable& table);
// "dir/NAME.prizes.json" beside "dir/NAME.txt".
QString PrizesPathFor(const QString& drawsPath);
// The game as file names begin: "6x49", "5x69+1x26".
QString GameKey(const TLottery& lottery);
// The line (from 1) of a byte offset of a text: where a JSON reader stopped.
int LineOfOffset(const QByteArray& text, qsizetype offset);
// An amount of money with two decimals, grouped as the language writes it, and the currency:
// "1,017.29 CAD" (NumberText).
QString MoneyText(double amount, const QString& currency);
