// The reports that show tickets, priced: which reports are (the pool, the past-matches), the
// tickets each one's rows stand for, and the priced report as the pane shows it.
#include <gtest/gtest.h>

#include "Golden.h"
#include "LotteryFixtures.h"
#include "TestLanguage.h"
#include "engine/base/Combinatorics.h"
#include "engine/base/Language.h"
#include "engine/reports/Reports.h"

using namespace Qt::StringLiterals;

namespace {

TPoolParams Pool(int rangeSize, int poolSize, int spots = 0) {
  TPoolParams params;
  params.RangeSize = rangeSize;
  params.PoolSize = poolSize;
  params.Spots = spots;
  return params;
}

TPoolParams Tickets(TTickets tickets) {
  TPoolParams params;
  params.Tickets = std::move(tickets);
  return params;
}

TPastMatchesParams Kept(const iArray2D& rows, int spots = 0) {
  TPastMatchesParams params;
  params.Tables = std::make_shared<TPastMatchesTables>();
  params.Tables->FilteredTable = rows;
  params.Spots = spots;
  return params;
}

}  // namespace

TEST(ReportValue, ThePoolAndThePastMatchesArePricedByTheTicketsTheirRowsHold) {
  for (const TReportDef& def : ReportDefs())
    EXPECT_EQ(def.Priced,
              QStringView(def.Name) == u"pool" || QStringView(def.Name) == u"past-matches")
        << QString::fromUtf16(def.Name).toStdString();
  struct TCase {
    const char* Name;
    const char16_t* Game;
    TReportParams Params;
    std::optional<TShownTickets> Tickets;
  };
  const TCase cases[] = {
      {"ranges of the game's K", u"6x49", Pool(6, 10), TShownTickets{10, 0}},
      {"ranges of 8: C(8, 6) each", u"6x49", Pool(8, 3), TShownTickets{3 * 28, 0}},
      {"ranges of 4 hold none", u"6x49", Pool(4, 3), TShownTickets{0, 0}},
      {"keno ranges of 3 spots", u"20x80", Pool(6, 7, 3), TShownTickets{7, 3}},
      {"ranges with the second pool's K2", u"5x50+2x12", Pool(7, 2), TShownTickets{2 * 21, 0}},
      {"your tickets, a ball twice counted once", u"6x49",
       Tickets({{{1, 1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7}}, {}, {}}), TShownTickets{1 + 7, 0}},
      {"your tickets of two pools", u"5x50+2x12",
       Tickets({{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}}, {{1, 2}, {1, 2, 3}}, {}}),
       TShownTickets{1 + 6 * 3, 0}},
      {"kept rows of any length", u"6x49",
       Kept({{1, 2, 3, 4, 5, 6}, {1, 2, 3}, {1, 2, 3, 4, 5, 6, 7, 8}}),
       TShownTickets{1 + 0 + 28, 0}},
      {"kept keno rows", u"20x80", Kept({{1, 2, 3}, {4, 5, 6}}, 3), TShownTickets{2, 3}},
      {"no kept rows", u"6x49", Kept({}), TShownTickets{0, 0}},
      {"the odds show no tickets", u"6x49", TOddsParams{}, std::nullopt},
  };
  for (const TCase& c : cases) {
    const std::optional<TShownTickets> tickets =
        ReportTickets(GameNamed(QString::fromUtf16(c.Game)), c.Params);
    ASSERT_EQ(tickets.has_value(), c.Tickets.has_value()) << c.Name;
    if (!tickets) continue;
    EXPECT_EQ(tickets->Count, c.Tickets->Count) << c.Name;
    EXPECT_EQ(tickets->Spots, c.Tickets->Spots) << c.Name;
  }
}

TEST(ReportValue, ThePricedPastMatchesReport) {
  const TLanguageScope russian(TLanguage::Russian);
  // A 3-of-9 history; three candidate rows kept, one of them of four balls (four tickets).
  const TLottery lottery =
      MakeLottery(3, 9, {{1, 1, 2, 3}, {2, 4, 5, 6}, {3, 1, 5, 9}, {4, 7, 8, 9}, {5, 2, 3, 4}});
  TPastMatchesParams params;
  params.NextTira = 6;
  params.Window = 5;
  params.Tables = std::make_shared<TPastMatchesTables>();
  params.Tables->SourceTable = {{1, 2, 3}, {4, 5, 6, 7}, {2, 8, 9}};
  const TPrizeTableRead read = ReadPrizeTable(
      R"({"price": 1.5, "currency": "RUB", "jackpot": 1000, "tiers": [
        {"main": 2, "prize": 3}, {"main": 3, "prize": "jackpot"}]})");
  ASSERT_TRUE(read.Fault.isEmpty()) << read.Fault.toStdString();
  TReportPane pane;
  for (const TGoldenLanguage& golden : kGoldenLanguages) {
    pane.Clear();
    In(golden.Language, [&] {
      WriteReport(&lottery, params, pane);
      ShowReportValue(lottery, params, {std::make_shared<const TPrizeTable>(read.Table), 2000.0},
                      pane);
    });
    EXPECT_TRUE(MatchesGolden(u"past-matches/priced"_s + golden.Suffix, pane.Texts()));
  }
  // 6 tickets at 1.50; a ticket wins 3 with 2 of 3 (C(3,2) C(6,1) / C(9,3) = 18/84) and the
  // jackpot with 3 (1/84).
  const QJsonObject value = pane.JsonKeys.value(u"value"_s).toObject();
  EXPECT_DOUBLE_EQ(value.value(u"cost"_s).toDouble(), 6 * 1.5);
  EXPECT_NEAR(value.value(u"expected_won"_s).toDouble(), 6 * (18.0 * 3 + 2000) / 84, 1e-9);
}
