#pragma once
// What a ticket is worth on average: the chance of every match class of one ticket times what
// its tier pays, less the price; for a set of n tickets n times that, whatever they hold, as an
// expectation adds up over tickets that share balls too. The jackpot is a parameter, and the
// jackpot at which a ticket's expected value turns positive follows from it (taxes, annuities
// and jackpots shared with other winners aside).

#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/document/ReportPane.h"
#include "engine/lottery/Lottery.h"
#include "engine/money/PrizeTable.h"

struct TOddsParams;

struct TPrizeOutcome {
  int Main = 0, Second = 0;  // the match class m + b (keno: m hits)
  bool Bonus = false;        // with the bonus ball
  double Probability = 0;
  double Prize = 0;                  // what it pays (0: no tier)
  const TPrizeTier* Tier = nullptr;  // the tier it wins, if any
};

// Every match class of one ticket with its chance and prize; their chances sum to 1.
struct TTicketLaw {
  std::vector<TPrizeOutcome> Outcomes;
  double MeanPrize = 0;
  double JackpotChance = 0;  // of the classes paid the jackpot
};

// Whether the bonus ball decides its tiers (the odds of the game), or the history holds no
// bonus ball and a ticket of m + bonus is paid as m (what a record of played tickets can check).
enum class TBonus { Drawn, Unseen };

// One ticket of the game's balls (spots 0) or a keno ticket of k spots, the jackpot at `jackpot`.
TTicketLaw TicketLaw(const TLottery& lottery, const TPrizeTable& table, double jackpot, int spots,
                     TBonus bonus = TBonus::Drawn);

struct TExpectedValue {
  double Price = 0;
  double MeanPrize = 0;
  double PerTicket = 0;  // MeanPrize - Price
  double JackpotChance = 0;
  std::optional<double> BreakEvenJackpot;  // none without a jackpot tier
};

TExpectedValue ExpectedValue(const TLottery& lottery, const TPrizeTable& table, double jackpot,
                             int spots = 0);

// A winning ticket's mean share of the jackpot when the other winners are Poisson with mean
// `coWinners` (the other tickets sold times the jackpot's chance): E[1 / (1 + W)] =
// (1 - e^-λ) / λ, 1 when none are expected.
double JackpotShare(double coWinners);

// The same ticket in cash: the advertised jackpot at the table's cash share and shared with the
// expected co-winners among its sales, every prize less the table's tax. A term the table does
// not state leaves the figure as advertised.
struct TCashValue {
  double JackpotCash = 0;                  // the advertised jackpot's cash value
  double CoWinners = 0;                    // λ: the other winners of the jackpot expected
  double Share = 1;                        // a winning ticket's mean share of it
  double MeanPrize = 0;                    // after tax
  double PerTicket = 0;                    // MeanPrize - Price
  std::optional<double> BreakEvenJackpot;  // the advertised jackpot at which it turns positive
};

TCashValue CashValue(const TLottery& lottery, const TPrizeTable& table, double jackpot,
                     int spots = 0);

// A set of n tickets in one line: "12 tickets cost 36.00 CAD and win 17.29 CAD on average: an
// expected net of -18.71 CAD (-1.56 a ticket), with the jackpot at 5000000.00 CAD."
QString SetValueText(int64_t tickets, const TExpectedValue& value, const TPrizeTable& table,
                     double jackpot);
// The same as json keys: "cost", "expected_won", "expected_net", "ev_per_ticket", "currency".
QJsonObject SetValueJson(int64_t tickets, const TExpectedValue& value, const TPrizeTable& table);
// The odds report's money: the table's price and jackpot, the expected value of a ticket and the
// break-even jackpot; json "ev_per_ticket", "break_even_jackpot" (null without a jackpot tier),
// "price", "jackpot", "currency". A table that states cash terms adds the value in cash (json
// "cash": {"jackpot_cash", "co_winners", "jackpot_share", "tax", "ev_per_ticket",
// "break_even_jackpot"}), and the table's note stands under the figures (json "note"). A table of
// keno tiers adds each spot count it pays ("k = 5: …", json "ev_by_spots") unless the report is of
// one spot count; of keno tiers alone, it shows only those.
void ShowExpectedValue(const TLottery& game, const TOddsParams& params, TReportPane& pane);
