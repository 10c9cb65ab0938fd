#include "cli/commands/WheelOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <numeric>

#include "cli/framework/Command.h"
#include "engine/document/ReportRender.h"
#include "engine/wheels/WheelKeys.h"
#include "engine/wheels/WheelRecords.h"

using namespace Qt::StringLiterals;

namespace {

QJsonArray NumbersJson(const iArray& numbers) {
  QJsonArray array;
  for (const int32_t n : numbers) array.append(n);
  return array;
}

QJsonObject WheelJson(const TWheelShown& shown) {
  const TWheel& wheel = *shown.Wheel;
  const iArray& numbers = shown.Numbers;
  const TWheelCheck& check = shown.Check;
  QJsonArray tickets;
  for (const iArray& row : ApplyWheel(wheel, numbers)) tickets.append(NumbersJson(row));
  const int64_t bound = ShownLowerBound(shown);
  // With keys, the bound and the published record are those of the other numbers' wheel (of the
  // guarantee whose bound is the highest).
  const TWheelGuarantee bounding = ShownBoundGuarantee(shown);
  const TWheel others = OthersShape(wheel.V, wheel.K, bounding.T, bounding.M, shown.Keys);
  const auto record =
      others.T <= 0 ? std::nullopt : PublishedWheelRecord(others.V, others.K, others.T, others.M);
  QJsonObject json = {{u"v"_s, wheel.V},
                      {u"k"_s, wheel.K},
                      {u"t"_s, wheel.T},
                      {u"m"_s, wheel.M},
                      {u"size"_s, static_cast<qint64>(wheel.Tickets.size())},
                      {u"lower_bound"_s, static_cast<qint64>(bound)},
                      {u"verified"_s, check.Holds},
                      {u"tickets"_s, tickets}};
  // The best published size of the cell (null when none), and whether the wheel is at the bound.
  json.insert(u"best_known"_s,
              record ? QJsonValue(static_cast<qint64>(record->BestKnown)) : QJsonValue());
  json.insert(u"best_known_source"_s, record ? QJsonValue(record->Source) : QJsonValue());
  json.insert(u"proven_minimal"_s, ShownIsMinimal(shown));
  // What the text says beside the verdict: the chosen numbers, the keys, how many tickets hold
  // each number (as `numbers`), the sets checked (those holding the keys), and for a wheel that
  // fails how many sets it misses and the first; a check stopped claims nothing.
  json.insert(u"numbers"_s, NumbersJson(numbers));
  json.insert(u"keys"_s, NumbersJson(ShownKeys(shown)));
  QJsonArray counts;
  for (const int64_t count : PositionCounts(wheel)) counts.append(static_cast<qint64>(count));
  json.insert(u"counts"_s, counts);
  if (check.Cancelled) {
    json.insert(u"verification_stopped"_s, true);
    return json;
  }
  json.insert(u"sets"_s, static_cast<qint64>(check.Subsets));
  json.insert(u"failing"_s, static_cast<qint64>(check.Failing));
  if (check.Failing > 0) {
    iArray first;
    for (const int32_t p : TicketPositions(check.FirstFailing))
      first.push_back(p <= std::ssize(numbers) ? At(numbers, p - 1) : p);
    json.insert(u"first_failing"_s, NumbersJson(first));
  }
  return json;
}

QJsonArray PrizesJson(const std::vector<TPrizeRow>& prizes) {
  QJsonArray rows;
  for (const TPrizeRow& row : prizes) {
    QJsonArray levels;
    for (const TPrizeRow::TLevel& level : row.Levels)
      levels.append(QJsonObject{{u"matches"_s, level.Matches},
                                {u"least"_s, static_cast<qint64>(level.Least)},
                                {u"mean"_s, level.Mean},
                                {u"most"_s, static_cast<qint64>(level.Most)}});
    QJsonObject json{{u"drawn"_s, row.Drawn}, {u"levels"_s, levels}};
    if (!row.Levels.empty()) json.insert(u"least_t_or_more"_s, static_cast<qint64>(row.LeastWins));
    if (row.Stopped) json.insert(u"stopped"_s, true);
    rows.append(json);
  }
  return rows;
}

// The second pool's balls played, the tickets as played (main balls, then the second pool's)
// and the prize table of both pools.
QJsonObject SecondJson(const TWheelShown& shown) {
  QJsonArray played;
  for (const iArray& row : ShownTickets(shown)) played.append(NumbersJson(row));
  QJsonArray prizes;
  for (const TSecondPrizeRow& row : shown.SecondPrizes) {
    QJsonArray cells;
    for (const TSecondPrizeRow::TCell& cell : row.Cells)
      cells.append(QJsonObject{{u"chosen"_s, cell.Chosen},
                               {u"least"_s, BothMatchesText(cell.Least)},
                               {u"most"_s, BothMatchesText(cell.Most)}});
    QJsonObject json{{u"drawn"_s, row.Drawn}, {u"cells"_s, cells}};
    if (!row.Tallied) json.insert(u"tallied"_s, false);
    prizes.append(json);
  }
  return {{u"balls"_s, NumbersJson(shown.Second.Balls)},
          {u"play"_s, SecondPlayName(shown.Second.Play)},
          {u"tickets"_s, played},
          {u"prizes"_s, prizes}};
}

// The shown wheel's figures in money: its tickets as played and its rows' winnings.
TWheelMoney MoneyOf(const TWheelShown& shown) {
  TWheelMoney money{
      PlayedCount(std::ssize(shown.Wheel->Tickets), shown.Second), shown.Wheel->K, {}};
  for (const TPrizeRow& row : shown.Prizes)
    money.Rows.push_back(
        {row.Drawn, !row.Stopped && !row.Levels.empty(), row.WonLeast, row.WonMean, row.WonMost});
  return money;
}

// Over every draw of the history, the tickets judged.
int64_t HistoryTickets(const TWheelHistory& history) {
  return std::accumulate(history.TotalWins.begin(), history.TotalWins.end(), int64_t{0});
}

void WriteJson(const QJsonObject& object) {
  Out() << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << '\n'
        << Qt::flush;
}

}  // namespace

// The wheel as the format asks: the report, json, or its tickets as csv.
void WriteWheel(const TWheelShown& shown, const QString& format, QChar separator,
                const TWheelPricing& pricing) {
  if (format == u"json") {
    QJsonObject json = WheelJson(shown);
    if (pricing.Priced()) {
      const QJsonObject money = WheelMoneyJson(*pricing.Lottery, pricing.Money, MoneyOf(shown));
      for (auto key = money.begin(); key != money.end(); ++key) json.insert(key.key(), *key);
    }
    json.insert(u"prizes"_s, PrizesJson(shown.Prizes));
    // The other guarantees asked, each with its verdict.
    if (!shown.Also.empty()) {
      QJsonArray also;
      for (const auto& [guarantee, check] : shown.Also) {
        QJsonObject one{{u"t"_s, guarantee.T}, {u"m"_s, guarantee.M}};
        if (check.Cancelled)
          one.insert(u"verification_stopped"_s, true);
        else
          one.insert(u"verified"_s, check.Holds);
        also.append(one);
      }
      json.insert(u"also"_s, also);
    }
    if (!shown.Origin.isEmpty()) json.insert(u"origin"_s, shown.Origin);
    if (shown.Second.Chosen()) json.insert(u"second"_s, SecondJson(shown));
    WriteJson(json);
    return;
  }
  if (format == u"csv") {
    for (const iArray& row : ShownTickets(shown)) {
      QStringList cells;
      for (const int32_t n : row) cells << QString::number(n);
      Out() << cells.join(u',') << '\n';
    }
    Out().flush();
    return;
  }
  TReportPane pane;
  WriteWheelReport(shown, separator, pane);
  if (pricing.Priced()) ShowWheelMoney(*pricing.Lottery, pricing.Money, MoneyOf(shown), pane);
  WritePane(pane, u"text"_s);
}

// The history as the format asks: json, csv, or the report.
namespace {

void WriteHistoryJson(const TWheelHistory& history, const TWheelPricing& pricing) {
  const bool pools = !history.Pools.empty();
  QJsonArray draws;
  for (const TWheelHistoryDraw& draw : history.Draws) {
    QJsonArray wins;
    for (const int64_t n : draw.Wins) wins.append(static_cast<qint64>(n));
    QJsonObject row{{u"draw"_s, draw.Draw}, {u"best"_s, draw.Best}, {u"wins"_s, wins}};
    if (pools) row[u"best_second"_s] = draw.BestSecond;
    draws.append(row);
  }
  QJsonArray totals;
  for (const int64_t n : history.TotalWins) totals.append(static_cast<qint64>(n));
  QJsonObject json{{u"draws"_s, draws},
                   {u"draws_with_t"_s, static_cast<qint64>(history.DrawsWithT)},
                   {u"wins"_s, totals}};
  if (pools) {
    QJsonObject matches;
    for (size_t m = 0; m < history.Pools.size(); ++m)
      for (size_t s = 0; s < history.Pools[m].size(); ++s)
        matches[PoolsMatchText(static_cast<int>(m), static_cast<int>(s))] =
            static_cast<qint64>(history.Pools[m][s]);
    json[u"matches"_s] = matches;
  }
  if (!history.Chances.empty()) {
    const int64_t tickets = HistoryTickets(history);
    QJsonArray expected;
    for (const double chance : history.Chances)
      expected.append(chance * static_cast<double>(tickets));
    json[u"expected"_s] = expected;
  }
  if (pricing.Priced()) {
    const TShownTickets tickets =
        WheelTickets(*pricing.Lottery, HistoryTickets(history), history.K);
    json[u"value"_s] = SetMoneyJson(*pricing.Lottery, pricing.Money, tickets.Count, tickets.Spots);
  }
  WriteJson(json);
}

}  // namespace

void WriteHistory(const TWheelHistory& history, const QString& format, QChar separator,
                  const TWheelPricing& pricing) {
  if (format == u"json") {
    WriteHistoryJson(history, pricing);
  } else if (format == u"csv") {
    const bool pools = !history.Pools.empty();
    Out() << "draw,best";
    for (int i = 0; i <= history.K; ++i) Out() << ",wins_" << i;
    Out() << (pools ? ",best_second\n" : "\n");
    for (const TWheelHistoryDraw& draw : history.Draws) {
      Out() << draw.Draw << ',' << draw.Best;
      for (const int64_t n : draw.Wins) Out() << ',' << n;
      if (pools) Out() << ',' << draw.BestSecond;
      Out() << '\n';
    }
    Out().flush();
  } else {
    TReportPane pane;
    WriteWheelHistory(history, pane, separator);
    if (pricing.Priced()) {
      const TShownTickets tickets =
          WheelTickets(*pricing.Lottery, HistoryTickets(history), history.K);
      ShowSetValue(*pricing.Lottery, pricing.Money, tickets.Count, tickets.Spots, pane);
    }
    WritePane(pane, u"text"_s);
  }
}
