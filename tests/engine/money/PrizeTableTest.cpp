// Prize tables: what a bad table is refused for, what a read table writes back, and whether it
// fits the game of the draws.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "LotteryFixtures.h"
#include "engine/money/PrizeTable.h"

using namespace Qt::StringLiterals;

namespace {

// A table of the price 3 and the given tiers (JSON text of the list's items).
QByteArray WithTiers(const QByteArray& tiers) {
  // The tiers text is pasted into the list unchecked, so a case can place anything there.
  return R"({"price": 3, "currency": "CAD", "jackpot": 1000, "tiers": [)" + tiers + "]}";
}

}  // namespace

TEST(PrizeTable, BadTablesAreRefusedWithTheirReason) {
  struct TCase {
    QByteArray Json;
    QString Fault;  // the whole text, or its beginning when it ends in "…"
  };
  QByteArray many = R"({"price": 1, "tiers": [)";
  // The loop runs 0 … 1000, making 1001 tiers with no prize. The expected fault is the count, so
  // the count is checked before any tier.
  for (int i = 0; i <= 1000; ++i) many += (i > 0 ? "," : "") + QByteArray(R"({"main": 1})");
  many += "]}";
  // An unparsable text gives the line of the parse error. A missing, zero or quoted price all
  // share one message. A tier needs "main", exactly one of "prize" and "share", and a share needs
  // its estimate. {"main": 3} and {"main": 3, "second": 0} repeat each other, since an absent
  // second counts as 0. The cash terms name the line of their key: cash_share in (0, 1], tax in
  // [0, 1), sales at most 10^12.
  const TCase cases[] = {
      {"{\"price\": 3,\n\"tiers\": [", u"Line 2: …"_s},
      {"[1, 2]", u"The prize table is a JSON object {\"price\": …, \"tiers\": […]}."_s},
      {R"({"tiers": [{"main": 3, "prize": 10}]})",
       u"The prize table's \"price\" (of one ticket) is no amount above 0 and at most "
       "1,000,000,000,000."_s},
      {R"({"price": 0, "tiers": [{"main": 3, "prize": 10}]})",
       u"The prize table's \"price\" (of one ticket) is no amount above 0 and at most "
       "1,000,000,000,000."_s},
      {R"({"price": "3", "tiers": [{"main": 3, "prize": 10}]})",
       u"The prize table's \"price\" (of one ticket) is no amount above 0 and at most "
       "1,000,000,000,000."_s},
      {R"({"price": 3, "jackpot": -1, "tiers": [{"main": 3, "prize": 10}]})",
       u"The prize table's \"jackpot\" is no amount of 0 to 1,000,000,000,000,000."_s},
      {R"({"price": 3})", u"The prize table has no \"tiers\": a list of {\"main\": m, …}."_s},
      {R"({"price": 3, "tiers": []})",
       u"The prize table has no \"tiers\": a list of {\"main\": m, …}."_s},
      {WithTiers("7"), u"The prize table's tier 1: it is not an object {\"main\": …}."_s},
      {WithTiers(R"({"main": 3, "prize": 10}, {"second": 1, "prize": 2})"),
       u"The prize table's tier 2: \"main\", \"second\" and \"spots\" are whole numbers of "
       "matches, and \"main\" is required."_s},
      {WithTiers(R"({"main": 2.5, "prize": 10})"), u"The prize table's tier 1: \"main\", …"_s},
      {WithTiers(R"({"main": -1, "prize": 10})"), u"The prize table's tier 1: \"main\", …"_s},
      {WithTiers(R"({"main": 5, "bonus": "yes", "prize": 10})"),
       u"The prize table's tier 1: \"bonus\" is true or false."_s},
      {WithTiers(R"({"main": 2, "spots": 4, "second": 1, "prize": 10})"),
       u"The prize table's tier 1: a keno tier (\"spots\") has no second pool and no bonus "
       "ball."_s},
      {WithTiers(R"({"main": 3})"),
       u"The prize table's tier 1: it needs either \"prize\" (an amount or \"jackpot\") or "
       "\"share\"."_s},
      {WithTiers(R"({"main": 3, "prize": 10, "share": 0.1, "estimate": 5})"),
       u"The prize table's tier 1: it needs either …"_s},
      {WithTiers(R"({"main": 3, "prize": "big"})"),
       u"The prize table's tier 1: its \"prize\" is neither an amount of 0 to "
       "1,000,000,000,000,000 nor \"jackpot\"."_s},
      {WithTiers(R"({"main": 3, "prize": -10})"), u"The prize table's tier 1: its \"prize\" …"_s},
      {WithTiers(R"({"main": 4, "share": 1, "estimate": 90})"),
       u"The prize table's tier 1: its \"share\" is no fraction above 0 and below 1."_s},
      {WithTiers(R"({"main": 4, "share": 0.1})"),
       u"The prize table's tier 1: a share needs an \"estimate\" of what it pays, an amount of 0 "
       "to 1,000,000,000,000,000."_s},
      {WithTiers(R"({"main": 3, "prize": 10}, {"main": 3, "second": 0, "prize": 12})"),
       u"The prize table's tier 2 repeats the matches of an earlier tier."_s},
      {many, u"The prize table has 1001 tiers; at most 1000 are read."_s},
      // The cash terms: the line of the key and what it takes.
      {"{\"price\": 3,\n  \"cash_share\": 0, \"tiers\": [{\"main\": 3, \"prize\": 10}]}",
       u"Line 2: the prize table's \"cash_share\" is no fraction above 0 and at most 1 (the "
       "jackpot's cash value as a share of the advertised one)."_s},
      {R"({"price": 3, "cash_share": 1.5, "tiers": [{"main": 3, "prize": 10}]})",
       u"Line 1: the prize table's \"cash_share\" is no fraction above 0 …"_s},
      {"{\"price\": 3,\n\n \"tax\": 1, \"tiers\": [{\"main\": 3, \"prize\": 10}]}",
       u"Line 3: the prize table's \"tax\" is no fraction of 0 or more and below 1 (the share "
       "of every prize taken as tax)."_s},
      {R"({"price": 3, "tax": "25 %", "tiers": [{"main": 3, "prize": 10}]})",
       u"Line 1: the prize table's \"tax\" is no fraction of 0 …"_s},
      {R"({"price": 3, "sales": -5, "tiers": [{"main": 3, "prize": 10}]})",
       u"Line 1: the prize table's \"sales\" is no count of 0 to 1,000,000,000,000 (the tickets "
       "sold in a draw besides the player's)."_s},
      {R"({"price": 3, "sales": 2e12, "tiers": [{"main": 3, "prize": 10}]})",
       u"Line 1: the prize table's \"sales\" is no count …"_s},
  };
  for (const TCase& c : cases) {
    const TPrizeTableRead read = ReadPrizeTable(c.Json);
    // A case ending in "…" is matched by prefix, with the ellipsis chopped off.
    if (c.Fault.endsWith(u'…'))
      EXPECT_TRUE(read.Fault.startsWith(c.Fault.chopped(1)))
          << c.Json.left(120).toStdString() << "\n -> " << read.Fault.toStdString();
    else
      EXPECT_EQ(read.Fault, c.Fault) << c.Json.left(120).toStdString();
  }
}

TEST(PrizeTable, ReadsEveryKindOfTierAndWritesBackTheKeysItDoesNotKnow) {
  const QByteArray json = R"({"game": "6x49", "price": 3, "currency": "CAD", "jackpot": 5000000,
    "source": "the operator's page", "retrieved": "2026-12-01", "extra": {"a": [1, 2]},
    "tiers": [{"main": 6, "prize": "jackpot"},
              {"main": 5, "bonus": true, "share": 0.06, "estimate": 90000},
              {"main": 3, "second": 0, "prize": 10}]})";
  const TPrizeTableRead read = ReadPrizeTable(json);
  ASSERT_TRUE(read.Fault.isEmpty()) << read.Fault.toStdString();
  const TPrizeTable& table = read.Table;
  EXPECT_EQ(table.Game, u"6x49"_s);
  EXPECT_EQ(table.Price, 3);
  EXPECT_EQ(table.Currency, u"CAD"_s);
  EXPECT_EQ(table.Jackpot, 5000000);
  ASSERT_EQ(table.Tiers.size(), 3u);
  EXPECT_EQ(table.Tiers[0].Kind, TPrizeKind::Jackpot);
  // Value takes the current jackpot: a jackpot tier returns it, a share tier its estimate, a fixed
  // tier its prize.
  EXPECT_EQ(table.Tiers[0].Value(123), 123);
  EXPECT_EQ(table.Tiers[1].Kind, TPrizeKind::Share);
  EXPECT_TRUE(table.Tiers[1].Bonus);
  EXPECT_EQ(table.Tiers[1].Share, 0.06);
  EXPECT_EQ(table.Tiers[1].Value(123), 90000);
  EXPECT_EQ(table.Tiers[2].Value(123), 10);
  // HasBonus holds because one tier asks for the bonus, and Keno is false because no tier has
  // spots.
  EXPECT_TRUE(table.HasBonus());
  EXPECT_FALSE(table.Keno());
  EXPECT_FALSE(table.HasCashTerms());  // a table without them reads as before
  // The tier of 5 with the bonus is not the tier of 5 alone.
  EXPECT_EQ(table.Find(0, 5, 0), nullptr);
  EXPECT_EQ(table.Find(0, 3, 0), &table.Tiers[2]);
  EXPECT_EQ(table.Find(4, 3, 0), nullptr);

  // Writing keeps the keys the reader ignores, nested values included.
  const QByteArray written = PrizeTableJson(table);
  const QJsonObject back = QJsonDocument::fromJson(written).object();
  EXPECT_EQ(back[u"source"_s].toString(), u"the operator's page"_s);
  EXPECT_EQ(back[u"retrieved"_s].toString(), u"2026-12-01"_s);
  EXPECT_EQ(back[u"extra"_s].toObject()[u"a"_s].toArray(), (QJsonArray{1, 2}));
  const TPrizeTableRead again = ReadPrizeTable(written);
  ASSERT_TRUE(again.Fault.isEmpty()) << again.Fault.toStdString();
  // The reread table keeps the whole parsed object as its Document.
  EXPECT_EQ(again.Table.Document, back);
  ASSERT_EQ(again.Table.Tiers.size(), table.Tiers.size());
  for (size_t i = 0; i < table.Tiers.size(); ++i) {
    const TPrizeTier &a = table.Tiers[i], &b = again.Table.Tiers[i];
    EXPECT_EQ(std::tuple(a.Main, a.Second, a.Spots, a.Bonus, a.Kind, a.Prize, a.Share),
              std::tuple(b.Main, b.Second, b.Spots, b.Bonus, b.Kind, b.Prize, b.Share))
        << "tier " << i + 1;
  }
  // A second write is byte for byte the first, so one round trip reaches a fixed point.
  EXPECT_EQ(PrizeTableJson(again.Table), written);

  // The cash terms, read and written back; 0 is a tax and a count of sales like any other.
  const TPrizeTableRead cash = ReadPrizeTable(
      R"({"price": 2, "jackpot": 1e9, "cash_share": 0.45, "tax": 0, "sales": 0, "note": " n ",
          "tiers": [{"main": 5, "second": 1, "prize": "jackpot"}]})");
  // A tax and sales of 0 are accepted and still count as cash terms, since the keys are present.
  // The jackpot is read from exponent notation.
  ASSERT_TRUE(cash.Fault.isEmpty()) << cash.Fault.toStdString();
  EXPECT_EQ(cash.Table.CashShare, 0.45);
  EXPECT_EQ(cash.Table.Tax, 0.0);
  EXPECT_EQ(cash.Table.Sales, 0.0);
  EXPECT_TRUE(cash.Table.HasCashTerms());
  // The note comes back trimmed of its spaces.
  EXPECT_EQ(cash.Table.Note(), u"n"_s);
  const TPrizeTableRead cashAgain = ReadPrizeTable(PrizeTableJson(cash.Table));
  EXPECT_EQ(std::tuple(cashAgain.Table.CashShare, cashAgain.Table.Tax, cashAgain.Table.Sales),
            std::tuple(cash.Table.CashShare, cash.Table.Tax, cash.Table.Sales));
}

TEST(PrizeTable, FitsTheGameOrSaysWhyNot) {
  struct TCase {
    QString Game;
    QByteArray Json;
    QString Fault;
  };
  // The game name matches whatever the case ("6X49" fits 6x49), and keno tiers fit a one-pool game
  // up to its spots. Refused: a table for another game, more matches than the pool draws, a second
  // pool a game lacks, a bonus beside all main balls matched, a bonus tier in the two-pool game,
  // keno tiers in a two-pool game, and more hits than spots.
  const TCase cases[] = {
      {u"6x49"_s,
       WithTiers(R"({"main": 6, "prize": "jackpot"}, {"main": 5, "bonus": true,
                              "prize": 100}, {"main": 0, "prize": 0})"),
       {}},
      {u"6x49"_s, R"({"game": "6X49", "price": 1, "tiers": [{"main": 3, "prize": 5}]})", {}},
      {u"5x69+1x26"_s,
       WithTiers(R"({"main": 5, "second": 1, "prize": "jackpot"},
                                   {"main": 0, "second": 1, "prize": 4})"),
       {}},
      {u"20x80"_s,
       WithTiers(R"({"main": 10, "spots": 10, "prize": 100000},
                               {"main": 0, "spots": 1, "prize": 0})"),
       {}},
      {u"5x36"_s, R"({"game": "6x49", "price": 1, "tiers": [{"main": 3, "prize": 5}]})",
       u"The prize table is for 6x49; these draws are 5x36."_s},
      {u"6x49"_s, WithTiers(R"({"main": 3, "prize": 5}, {"main": 7, "prize": 9})"),
       u"The prize table's tier 2 does not fit the game: 7 + 0 matches in a game of 6 of 49."_s},
      {u"6x49"_s, WithTiers(R"({"main": 3, "second": 1, "prize": 5})"),
       u"The prize table's tier 1 does not fit the game: 3 + 1 matches in a game of 6 of 49."_s},
      {u"5x69+1x26"_s, WithTiers(R"({"main": 5, "second": 2, "prize": 5})"),
       u"The prize table's tier 1 does not fit the game: 5 + 2 matches in a game of 5 of 69 + 1 "
       "of 26."_s},
      {u"6x49"_s, WithTiers(R"({"main": 6, "bonus": true, "prize": 5})"),
       u"The prize table's tier 1 does not fit the game: a bonus ball beside 6 of 6 main "
       "balls."_s},
      {u"5x69+1x26"_s, WithTiers(R"({"main": 4, "bonus": true, "prize": 5})"),
       u"The prize table's tier 1 does not fit the game: a bonus ball beside 4 of 5 main "
       "balls."_s},
      {u"5x69+1x26"_s, WithTiers(R"({"main": 2, "spots": 4, "prize": 5})"),
       u"The prize table's tier 1 does not fit the game: keno tiers (\"spots\") are for a game of "
       "one pool."_s},
      {u"20x80"_s, WithTiers(R"({"main": 5, "spots": 4, "prize": 5})"),
       u"The prize table's tier 1 does not fit the game: 5 hits of 4 spots."_s},
  };
  for (const TCase& c : cases) {
    const TPrizeTableRead read = ReadPrizeTable(c.Json);
    // Every table here reads cleanly, so the faults come only from the fit with the game.
    ASSERT_TRUE(read.Fault.isEmpty()) << read.Fault.toStdString();
    EXPECT_EQ(PrizeTableFault(read.Table, GameNamed(c.Game)), c.Fault) << c.Json.toStdString();
  }
  // Keno spots above the game's limit are refused with the odds' own message.
  const TPrizeTableRead wide = ReadPrizeTable(WithTiers(R"({"main": 1, "spots": 21, "prize": 1})"));
  ASSERT_TRUE(wide.Fault.isEmpty());
  EXPECT_TRUE(PrizeTableFault(wide.Table, GameNamed(u"20x80"_s))
                  .startsWith(u"The prize table's tier 1 does not fit the game: "_s));
  EXPECT_EQ(GameKey(GameNamed(u"5x69+1x26"_s)), u"5x69+1x26"_s);
  // The prize file keeps the draws' folder and stem, with ".txt" replaced by ".prizes.json".
  EXPECT_EQ(PrizesPathFor(u"/a/b/6x49 lotto.txt"_s), u"/a/b/6x49 lotto.prizes.json"_s);
}
