/*
 * Writes the text report of a wheel into a report pane. It gives the shape and ticket count, the
 * chosen numbers, the keys, and one verdict for each guarantee checked. Then come the lower bound
 * and the published record, the tickets with any second-pool balls after a "+", the count of
 * tickets holding each number, and the prize tables. ShownBoundGuarantee picks, from the wheel's
 * own guarantee and its Also list, the one whose keyed lower bound is highest; WriteBound,
 * ShownLowerBound and ShownIsMinimal all go by it. WheelHistory replays the tickets against a
 * range of past draws using 256-bit ball sets, and WriteWheelHistory prints that tally. Both
 * writers clear the pane first, so each call replaces the whole report.
 */
#include "engine/wheels/WheelReport.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <numeric>
#include <span>
#include <tuple>
#include <utility>

#include "engine/base/Language.h"
#include "engine/base/NumbersInText.h"
#include "engine/lottery/SecondPool.h"
#include "engine/lottery/Spots.h"
#include "engine/wheels/WheelKeys.h"
#include "engine/wheels/WheelRecords.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Wheels)
};

QString Grouped(int64_t value) { return CountText(value); }

// Positions are 1-based indexes into numbers; one past the list is written as the position itself.
// For a set holding positions 1 and 3 and numbers {5, 9, 12}, the text is "5 12".
QString NumbersOfSet(TTicketMask set, const iArray& numbers) {
  QStringList texts;
  for (const int32_t p : TicketPositions(set))
    texts << QString::number(p <= std::ssize(numbers) ? At(numbers, p - 1) : p);
  return texts.join(u' ');
}

void WritePrizes(const TWheelShown& shown, QChar decimalSeparator, TReportPane& pane) {
  if (shown.Prizes.empty()) return;
  const TWheel& wheel = *shown.Wheel;
  pane.AddLine(QString());
  pane.AddLine(shown.Keys == 0
                   ? TText::tr("Prize table: tickets with i matches when j drawn balls are among "
                               "the chosen numbers (least / mean / most)")
                   : TText::tr("Prize table: tickets with i matches when j drawn balls are among "
                               "the chosen numbers, the keys among them (least / mean / most)"));
  pane.AddLine(TText::tr("First the least tickets with %1 or more matches: the guarantee makes it "
                         "1 or more once j reaches %2.")
                   .arg(wheel.T)
                   .arg(wheel.M));
  // The header widths match the rows: 8 for the "≥ t" column under which LeastWins is written, and
  // 18 for each match count from T to K. For T = 3 and K = 6 the columns are ≥ 3, 3, 4, 5, 6.
  QString head = u"   j \\ i"_s + PadLeft(8, u"≥ "_s + QString::number(wheel.T));
  for (int i = wheel.T; i <= wheel.K; ++i) head += PadLeft(18, QString::number(i));
  pane.AddLine(head);
  for (const TPrizeRow& row : shown.Prizes) {
    QString line = IntPadLeft(4, row.Drawn) + u"    "_s;
    // A stopped row and a row with no levels are told apart: the first was cut off, the second had
    // too many sets to walk at all.
    if (row.Stopped) {
      pane.AddLine(line + TText::tr("not tallied: the work was stopped"));
      continue;
    }
    if (row.Levels.empty()) {
      pane.AddLine(line + TText::tr("not tallied: %1 sets of %2 numbers, too many to walk", nullptr,
                                    row.Drawn)
                              .arg(Grouped(row.Sets))
                              .arg(row.Drawn));
      continue;
    }
    line += IntPadLeft(8, row.LeastWins);
    for (const TPrizeRow::TLevel& level : row.Levels)
      line += PadLeft(18, QString::number(level.Least) + u" / "_s +
                              DecimalText(level.Mean, 2, decimalSeparator) + u" / "_s +
                              QString::number(level.Most));
    pane.AddLine(line);
  }
}

// The prize table of both pools: per j and per c the least and most best ticket.
void WriteSecondPrizes(const TWheelShown& shown, TReportPane& pane) {
  if (shown.SecondPrizes.empty()) return;
  pane.AddLine(QString());
  pane.AddLine(
      TText::tr("Prize table of both pools: a draw's best ticket, main + second-pool "
                "matches, when j drawn balls are among the chosen numbers and c drawn "
                "second-pool balls among the chosen ones (least / most)"));
  // The column heads take the Chosen counts of the first row's cells; every row's cells are then
  // written under them in their own order.
  QString head = u"   j \\ c"_s;
  for (const TSecondPrizeRow::TCell& cell : shown.SecondPrizes.front().Cells)
    head += PadLeft(18, QString::number(cell.Chosen));
  pane.AddLine(head);
  for (const TSecondPrizeRow& row : shown.SecondPrizes) {
    QString line = IntPadLeft(4, row.Drawn) + u"    "_s;
    if (!row.Tallied) {
      pane.AddLine(line + TText::tr("not tallied: too long to walk, or the work was stopped"));
      continue;
    }
    for (const TSecondPrizeRow::TCell& cell : row.Cells)
      line += PadLeft(18, BothMatchesText(cell.Least) + u" / "_s + BothMatchesText(cell.Most));
    pane.AddLine(line);
  }
}

// The verdict of the verifier on the guarantee "t if m": green when it holds, red with the
// first set it misses, neither when the check was stopped.
void WriteVerdict(const TWheelShown& shown, TWheelGuarantee guarantee, const TWheelCheck& check,
                  TReportPane& pane) {
  const auto [t, m] = guarantee;
  // With a single guarantee, a stopped check gets a general message. With several, each stopped
  // one is named by its t and m instead.
  if (check.Cancelled && shown.Also.empty()) {
    pane.AddLine(shown.Interrupted
                     ? TText::tr("Verification stopped when interrupted: no guarantee is claimed.")
                     : TText::tr("Verification stopped at the budget: no guarantee is claimed."));
    return;
  }
  if (check.Cancelled) {  // one of several: named, so that none is taken for proved
    pane.AddLine((shown.Interrupted ? TText::tr("Verification of %1 if %2 stopped when "
                                                "interrupted: that guarantee is not claimed.")
                                    : TText::tr("Verification of %1 if %2 stopped at the budget: "
                                                "that guarantee is not claimed."))
                     .arg(t)
                     .arg(m));
    return;
  }
  const bool keys = shown.Keys != 0;
  QString verdict;
  // The plural form goes by m, the size of the sets counted; the Subsets count is grouped for
  // reading.
  if (check.Holds)
    verdict = (keys ? TText::tr("The guarantee holds for the draws holding the keys: each of the "
                                "%1 sets of %2 chosen numbers holding them meets a ticket in %3 "
                                "or more.",
                                nullptr, m)
                    : TText::tr("The guarantee holds: each of the %1 sets of %2 chosen numbers "
                                "meets a ticket in %3 or more.",
                                nullptr, m))
                  .arg(Grouped(check.Subsets))
                  .arg(m)
                  .arg(t);
  else
    verdict = (keys ? TText::tr("The guarantee fails on %1 of the %2 sets of %3 holding the keys; "
                                "the first: %4.")
                    : TText::tr("The guarantee fails on %1 of the %2 sets of %3; the first: %4."))
                  .arg(Grouped(check.Failing))
                  .arg(Grouped(check.Subsets))
                  .arg(m)
                  .arg(NumbersOfSet(check.FirstFailing, shown.Numbers));
  const int line = pane.AddLine(verdict);
  // The whole verdict line is coloured, green when the guarantee holds and red when it fails; a
  // stopped check returned earlier and gets no colour.
  pane.HighlightSpan(line, 0, static_cast<int>(pane.Line(line).size()),
                     check.Holds ? clDrawnGreen : clRed, clWhite, fsBold);
}

// Which keys are on every ticket, and for which draws the guarantee holds.
void WriteKeys(const TWheelShown& shown, TReportPane& pane) {
  // Key positions are turned into the chosen numbers they stand for; with no keys nothing is
  // written.
  const iArray keys = ShownKeys(shown);
  if (keys.empty()) return;
  if (keys.size() == 1) {
    pane.AddLine(
        TText::tr("Key %1 is on every ticket: the guarantee holds for the draws holding it.")
            .arg(keys.front()));
    return;
  }
  QStringList texts;
  for (const int32_t key : keys) texts << QString::number(key);
  // The names are joined as a list ending in "and". Keys {7, 19, 23} give "7, 19 and 23", and two
  // keys give "7 and 19".
  const QString last = texts.takeLast();
  const QString named = TText::tr("%1 and %2").arg(texts.join(u", "_s), last);
  pane.AddLine(keys.size() == 2
                   ? TText::tr("Keys %1 are on every ticket: the guarantee holds for the draws "
                               "holding both keys.")
                         .arg(named)
                   : TText::tr("Keys %1 are on every ticket: the guarantee holds for the draws "
                               "holding all %n keys.",
                               nullptr, static_cast<int>(keys.size()))
                         .arg(named));
}

// The lower bound (of the other numbers' wheel, with keys), the best published size, and
// whether the wheel is as small as the bound.
void WriteBound(const TWheelShown& shown, TReportPane& pane) {
  const TWheel& wheel = *shown.Wheel;
  const TWheelGuarantee bounding = ShownBoundGuarantee(shown);
  // The bound is that of the other numbers' wheel, shaped by the guarantee with the highest keyed
  // bound; with no keys it is the wheel's own shape.
  const TWheel others = OthersShape(wheel.V, wheel.K, bounding.T, bounding.M, shown.Keys);
  const int64_t bound = ShownLowerBound(shown);
  // A T of 0 or less means the keys on each ticket already hold the guarantee, so no bound formula
  // applies.
  if (others.T <= 0)
    pane.AddLine(TText::tr("The keys alone hold %1 matches: one ticket is enough; this wheel has "
                           "%2.")
                     .arg(bounding.T)
                     .arg(Grouped(std::ssize(wheel.Tickets))));
  else
    pane.AddLine(TText::tr("Lower bound (%1): %2 tickets; this wheel has %3.", nullptr,
                           static_cast<int>(std::min<int64_t>(bound, kMaxWheelTickets)))
                     .arg(shown.Also.empty()
                              ? WheelBoundName(others.V, others.K, others.T, others.M)
                              : TText::tr("%1 of %2 if %3")
                                    .arg(WheelBoundName(others.V, others.K, others.T, others.M))
                                    .arg(bounding.T)
                                    .arg(bounding.M),
                          Grouped(bound), Grouped(std::ssize(wheel.Tickets))));
  // The record is looked up for the other numbers' shape, since a keyed wheel is compared with the
  // plain wheel of the non-key numbers; it is skipped when the keys alone suffice.
  if (const auto record = others.T <= 0
                              ? std::nullopt
                              : PublishedWheelRecord(others.V, others.K, others.T, others.M))
    pane.AddLine(
        TText::tr("Best published: %1 (%2).").arg(Grouped(record->BestKnown), record->Source));
  if (ShownIsMinimal(shown))
    pane.AddLine(
        TText::tr("As few tickets as the bound: no wheel of this shape has fewer, so this "
                  "one is proven minimal."));
}

// How many tickets hold each chosen number, and how far the counts are apart (the keys, on
// every ticket, aside).
void WriteBalance(const TWheelShown& shown, TReportPane& pane) {
  // least and most skip the key positions, because keys sit on every ticket and would always show
  // the highest count.
  const std::vector<int64_t> counts = PositionCounts(*shown.Wheel);
  if (counts.empty() || shown.Wheel->Tickets.empty()) return;
  int64_t least = std::numeric_limits<int64_t>::max(), most = 0;
  for (size_t p = 0; p < counts.size(); ++p) {
    if (((shown.Keys >> p) & 1) != 0) continue;
    least = std::min(least, counts[p]);
    most = std::max(most, counts[p]);
  }
  pane.AddLine(QString());
  pane.AddLine((shown.Keys == 0
                    ? TText::tr("Tickets holding each number: the counts differ by at most %1.")
                    : TText::tr("Tickets holding each number: the counts of the numbers besides "
                                "the keys differ by at most %1."))
                   .arg(most - least));
  // Ten numbers a line, "number: count" each, in columns as wide as the widest.
  QStringList cells;
  qsizetype width = 0;
  for (size_t p = 0; p < counts.size(); ++p) {
    // A count whose position lies past the chosen numbers is labelled with its 1-based position.
    const int64_t number =
        p < shown.Numbers.size() ? At(shown.Numbers, p) : static_cast<int64_t>(p) + 1;
    cells << QString::number(number) + u": "_s + QString::number(counts[p]);
    width = std::max(width, cells.back().size());
  }
  QString line;
  for (qsizetype i = 0; i < cells.size(); ++i) {
    line += PadLeft(static_cast<int>(width) + 3, cells[i]);
    // The line is sent out after every tenth cell and after the last one; std::exchange leaves it
    // empty for the next row.
    if (i % 10 == 9 || i + 1 == cells.size()) pane.AddLine(std::exchange(line, QString()));
  }
}

}  // namespace

QString BothMatchesText(const TBothMatches& matches) {
  return QString::number(matches.Main) + u" + "_s + QString::number(matches.Second);
}

// Second-pool balls are added only while the played count stays within kMaxPlayedTickets; past it,
// the main-pool tickets are returned unchanged.
iArray2D ShownTickets(const TWheelShown& shown) {
  iArray2D tickets = ApplyWheel(*shown.Wheel, shown.Numbers);
  if (PlayedCount(std::ssize(tickets), shown.Second) > kMaxPlayedTickets) return tickets;
  return PlaySecondPool(tickets, shown.Second);
}

TWheelGuarantee ShownBoundGuarantee(const TWheelShown& shown) {
  const TWheel& wheel = *shown.Wheel;
  const auto bound = [&](TWheelGuarantee g) {
    return KeyedLowerBound(wheel.V, wheel.K, g.T, g.M, shown.Keys);
  };
  // The wheel's own guarantee is the starting point, and an Also guarantee replaces it only with a
  // strictly higher bound, so on a tie the earlier one stays.
  TWheelGuarantee highest{wheel.T, wheel.M};
  for (const auto& [guarantee, check] : shown.Also)
    if (bound(guarantee) > bound(highest)) highest = guarantee;
  return highest;
}

int64_t ShownLowerBound(const TWheelShown& shown) {
  const TWheel& wheel = *shown.Wheel;
  const auto [t, m] = ShownBoundGuarantee(shown);
  return KeyedLowerBound(wheel.V, wheel.K, t, m, shown.Keys);
}

// Minimal only when every guarantee checked holds and the ticket count equals the bound; a stopped
// or failed check rules it out.
bool ShownIsMinimal(const TWheelShown& shown) {
  return shown.Check.Holds &&
         std::all_of(shown.Also.begin(), shown.Also.end(),
                     [](const auto& also) { return also.second.Holds; }) &&
         std::ssize(shown.Wheel->Tickets) == ShownLowerBound(shown);
}

iArray ShownKeys(const TWheelShown& shown) {
  iArray keys;
  // Key positions past the end of Numbers are dropped, not shown.
  for (const int32_t p : TicketPositions(shown.Keys))
    if (p <= std::ssize(shown.Numbers)) keys.push_back(At(shown.Numbers, p - 1));
  return keys;
}

void WriteWheelReport(const TWheelShown& shown, QChar decimalSeparator, TReportPane& pane) {
  pane.Clear();
  const TWheel& wheel = *shown.Wheel;
  pane.AddLine(TText::tr("Wheel: %1 numbers, tickets of %2, guarantee %3 if %4: %5 tickets",
                         nullptr, static_cast<int>(wheel.Tickets.size()))
                   .arg(wheel.V)
                   .arg(wheel.K)
                   .arg(wheel.T)
                   .arg(wheel.M)
                   .arg(Grouped(std::ssize(wheel.Tickets))));
  pane.AddLine(TText::tr("Chosen numbers: %1").arg(NumbersToText(3, shown.Numbers).trimmed()));
  WriteKeys(shown, pane);
  // The wheel's own guarantee is judged first, then each Also guarantee in its order, before the
  // bound that depends on them all.
  WriteVerdict(shown, {wheel.T, wheel.M}, shown.Check, pane);
  for (const auto& [guarantee, check] : shown.Also) WriteVerdict(shown, guarantee, check, pane);
  WriteBound(shown, pane);
  if (!shown.Origin.isEmpty()) pane.AddLine(shown.Origin);
  const int64_t played = PlayedCount(std::ssize(wheel.Tickets), shown.Second);
  if (shown.Second.Chosen())
    pane.AddLine(played > kMaxPlayedTickets
                     ? TooManyPlayedMessage(played)
                     : PlayedCountText(std::ssize(wheel.Tickets), shown.Second));
  pane.AddLine(QString());
  pane.AddLine(TText::tr("     No.   Ticket"));
  const iArray2D rows = ShownTickets(shown);
  // Ticket entries from index K onward are second-pool balls; a "   +" is written before the first
  // of them.
  const auto main = static_cast<size_t>(wheel.K);
  for (size_t r = 0; r < rows.size(); ++r) {
    const iArray& row = rows[r];
    QString line = IntPadLeft(8, static_cast<int64_t>(r) + 1) + u"   "_s;
    for (size_t i = 0; i < row.size(); ++i)
      line += (i == main ? u"   +"_s : QString()) + IntPadLeft(3, row[i]);
    pane.AddLine(line);
  }
  WriteBalance(shown, pane);
  WritePrizes(shown, decimalSeparator, pane);
  WriteSecondPrizes(shown, pane);
}

// startTickets > 0 means the generator began from a library wheel; the plural argument is capped
// to fit an int.
QString GeneratedOrigin(double seconds, bool stopped, int64_t startTickets,
                        QChar decimalSeparator) {
  QString origin = stopped ? TText::tr("Stopped after %1 s: the best wheel so far.")
                           : TText::tr("Generated in %1 s.");
  origin = origin.arg(DecimalText(seconds, 1, decimalSeparator));
  if (startTickets > 0)
    origin += u' ' + TText::tr("Started from the library's wheel of %1 tickets.", nullptr,
                               static_cast<int>(std::min<int64_t>(startTickets, kMaxWheelTickets)))
                         .arg(Grouped(startTickets));
  return origin;
}

QString PoolsMatchText(int main, int second) {
  return QString::number(main) + u" + "_s + QString::number(second);
}

namespace {

using TBallBits = std::array<uint64_t, 4>;  // balls are at most 255: four 64-bit words

// Each ball sets bit (ball & 63) of word (ball >> 6): ball 70 is bit 6 of word 1. Balls outside 1
// … 255 are left out.
TBallBits BallBits(std::span<const int32_t> balls) {
  TBallBits set{};
  for (const int32_t ball : balls)
    if (ball > 0 && ball < 256) At(set, ball >> 6) |= uint64_t{1} << (ball & 63);
  return set;
}

// The count of balls two sets share: the popcount of their word-by-word intersection.
int Common(const TBallBits& a, const TBallBits& b) {
  int common = 0;
  for (size_t w = 0; w < a.size(); ++w) common += std::popcount(a[w] & b[w]);
  return common;
}

}  // namespace

TWheelHistory WheelHistory(const TLottery& lottery, const iArray2D& tickets, int k, int t,
                           const TWheelHistoryRange& range) {
  TWheelHistory history;
  history.K = k;
  history.T = t;
  history.TotalWins.assign(static_cast<size_t>(k) + 1, 0);
  history.TwoPools = lottery.Second.Has();
  // Each ticket's main balls and second-pool balls (those past the first k) as sets.
  std::vector<std::pair<TBallBits, TBallBits>> sets;
  size_t secondMost = 0;
  for (const iArray& ticket : tickets) {
    // The first k entries of a ticket are its main balls and the rest its second-pool balls; a
    // shorter ticket has only main balls.
    const auto cut = std::min(ticket.size(), static_cast<size_t>(k));
    const std::span<const int32_t> balls(ticket);
    sets.emplace_back(BallBits(balls.first(cut)), BallBits(balls.subspan(cut)));
    secondMost = std::max(secondMost, ticket.size() - cut);
  }
  // The joint main × second table, (k + 1) × (secondMost + 1), exists only when the lottery has a
  // second pool and some ticket plays it; otherwise Pools stays empty, and the writers use that to
  // choose their layout.
  if (history.TwoPools && secondMost > 0)
    history.Pools.assign(static_cast<size_t>(k) + 1, std::vector<int64_t>(secondMost + 1, 0));
  if (range.Spots > 0)
    history.Chances = SpotHitChances(range.Spots, lottery.BallsInDraw, lottery.MaxBall);
  history.Drawn = lottery.BallsInDraw;
  history.Balls = lottery.MaxBall;
  const int last = lottery.NewTira - 1, first = lottery.FirstTira;
  const int end = range.To > 0 ? std::min(range.To, last) : last;
  // By default the range is the last 100 draws up to the newest. For FirstTira 1 and NewTira 501,
  // with From and To both 0, it runs from 401 to 500. Given bounds are clamped to the lottery's
  // draws.
  const int begin = range.From > 0 ? std::max(range.From, first) : std::max(first, end - 99);
  for (int d = begin; d <= end; ++d) {
    const TBallBits drawn = BallBits(lottery.DrawBallsView(d));
    const TBallBits secondDrawn = BallBits(SecondDrawBalls(lottery, d));
    TWheelHistoryDraw draw{d, 0, std::vector<int64_t>(static_cast<size_t>(k) + 1, 0)};
    for (const auto& [main, second] : sets) {
      // Capped at k so the count indexes Wins and TotalWins, which have k + 1 entries.
      const int matches = std::min(Common(main, drawn), k);
      const int secondMatches = Common(second, secondDrawn);
      ++At(draw.Wins, matches);
      ++At(history.TotalWins, matches);
      if (!history.Pools.empty()) ++At(At(history.Pools, matches), secondMatches);
      // Pairs compare main matches first, then second-pool matches, so the best ticket is the one
      // with the most main matches, ties settled by the second pool.
      if (std::pair{matches, secondMatches} > std::pair{draw.Best, draw.BestSecond})
        std::tie(draw.Best, draw.BestSecond) = std::tie(matches, secondMatches);
    }
    // A draw counts once however many of its tickets reach t.
    if (draw.Best >= t) ++history.DrawsWithT;
    history.Draws.push_back(std::move(draw));
  }
  return history;
}

QString WheelHistoryFault(const TLottery& lottery, int ticketSize,
                          const TWheelHistoryRange& range) {
  if (QString outside = SpotsOutsideMessage(range.Spots, lottery); !outside.isEmpty())
    return outside;
  // A spot count, when given, must equal the ticket size, since the chances are computed for
  // tickets of that many spots.
  if (range.Spots > 0 && range.Spots != ticketSize)
    return TText::tr("The wheel's tickets hold %1 numbers, not the %2 spots asked.")
        .arg(ticketSize)
        .arg(range.Spots);
  return {};
}

namespace {

// Tickets by their matches over every draw: "0: 12, 1: 30, …", or "0 + 0: 9, 0 + 1: 3, …".
QString TotalsText(const TWheelHistory& history) {
  QStringList totals;
  // With no joint table, the totals are per main-match count; otherwise they are per "main +
  // second" pair, in row order.
  if (history.Pools.empty()) {
    for (size_t i = 0; i < history.TotalWins.size(); ++i)
      totals << QString::number(i) + u": "_s + Grouped(history.TotalWins[i]);
  } else {
    for (size_t m = 0; m < history.Pools.size(); ++m)
      for (size_t s = 0; s < history.Pools[m].size(); ++s)
        totals << PoolsMatchText(static_cast<int>(m), static_cast<int>(s)) + u": "_s +
                      Grouped(history.Pools[m][s]);
  }
  return totals.join(u", "_s);
}

}  // namespace

void WriteWheelHistory(const TWheelHistory& history, TReportPane& pane, QChar decimalSeparator) {
  pane.Clear();
  if (history.Draws.empty()) {
    pane.AddLine(TText::tr("No draw of the lottery lies in the range."));
    return;
  }
  pane.AddLine(TText::tr("How the wheel would have done: draws %1 - %2 (%3 draws)", nullptr,
                         static_cast<int>(history.Draws.size()))
                   .arg(history.Draws.front().Draw)
                   .arg(history.Draws.back().Draw)
                   .arg(history.Draws.size()));
  if (history.TwoPools)
    pane.AddLine(history.Pools.empty()
                     ? TText::tr("Every ticket plays no ball of the second pool.")
                     : TText::tr("The tickets play the second pool as well: matches are written "
                                 "\"main + second\"."));
  pane.AddLine(QString());
  const bool pools = !history.Pools.empty();
  pane.AddLine(
      pools
          ? TText::tr("   Draw    Best   tickets with 0 … %1 balls of the main pool").arg(history.K)
          : TText::tr("   Draw   Best   tickets with 0 … %1 balls").arg(history.K));
  for (const TWheelHistoryDraw& draw : history.Draws) {
    // With two pools, the best column is one wider so that "m + s" fits.
    const int bestWidth = pools ? 8 : 7;
    QString line = IntPadLeft(7, draw.Draw) +
                   (pools ? PadLeft(bestWidth, PoolsMatchText(draw.Best, draw.BestSecond))
                          : IntPadLeft(bestWidth, draw.Best)) +
                   u"  "_s;
    for (const int64_t wins : draw.Wins) line += IntPadLeft(6, wins);
    const int index = pane.AddLine(line);
    // Only the best column is highlighted: it starts at column 7, after the draw number, and is
    // bestWidth wide.
    if (draw.Best >= history.T) pane.HighlightSpan(index, 7, bestWidth, clRed, clWhite, fsBold);
  }
  pane.AddLine(QString());
  pane.AddLine(TText::tr("Draws with a ticket of %1 or more: %2 of %3")
                   .arg(history.T)
                   .arg(history.DrawsWithT)
                   .arg(history.Draws.size()));
  pane.AddLine(TText::tr("Tickets by matches over every draw: %1").arg(TotalsText(history)));
  if (history.Chances.empty()) return;
  pane.AddLine(QString());
  // The sum of TotalWins is the number of tickets times the number of draws, since each ticket
  // adds one per draw.
  const int64_t tickets =
      std::accumulate(history.TotalWins.begin(), history.TotalWins.end(), int64_t{0});
  WriteSpotsChance(pane, RandomDrawsNull(history.Drawn, history.Balls), history.TotalWins,
                   history.Chances, tickets, decimalSeparator);
}
