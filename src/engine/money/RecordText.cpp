// The report of a record's check: its lines, json keys, chart and csv.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Language.h"
#include "engine/document/Chart.h"
#include "engine/money/RecordCheck.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(RecordCheck)
};

// Keno classes read "3 of 6 spots". Other classes read "4 + 1" when any play of the check matched
// a second ball, else just "4".
QString ClassText(const TClassTotal& total, bool twoPools) {
  if (total.Spots > 0) return TText::tr("%1 of %2 spots").arg(total.Main).arg(total.Spots);
  return twoPools ? u"%1 + %2"_s.arg(total.Main).arg(total.Second) : QString::number(total.Main);
}

// The class is padded to 10 left-aligned (a negative width in QString::arg) and the count
// right-aligned to 8. Won shows "-" when no table priced it.
void ShowTotals(const TRecordCheck& check, bool twoPools, const QString& currency,
                TReportPane& pane) {
  const auto money = [&](double amount) { return MoneyText(amount, currency); };
  pane.AddLine(TText::tr("Tickets played and checked: %1.").arg(CountText(check.Tickets)));
  pane.AddLine(TText::tr("Matched     Tickets   Won"));
  for (const TClassTotal& total : check.ByTier)
    pane.AddLine(u"%1 %2   %3"_s.arg(ClassText(total, twoPools), -10)
                     .arg(CountText(total.Count), 8)
                     .arg(check.Priced ? money(total.Won) : u"-"_s));
  if (check.Priced)
    pane.AddLine(TText::tr("Cost %1, won %2, net %3.")
                     .arg(money(check.Cost), money(check.Won), money(check.Net)));
  else
    pane.AddLine(TText::tr("Cost %1. No prize table: matches only.").arg(money(check.Cost)));
}

// The player set against the median player, not the mean: most players end below the mean.
QString Verdict(const TRecordCheck& check, const QString& currency) {
  // The sign goes into the wording and the amount is absolute. Example: net -30 against median -45
  // gives 15, "You won 15 more than the median player".
  const double difference = check.Net - check.MedianNet;
  const QString amount = MoneyText(std::abs(difference), currency);
  const QString against = difference >= 0
                              ? TText::tr("You won %1 more than the median player").arg(amount)
                              : TText::tr("You won %1 less than the median player").arg(amount);
  // Below the band is tested first, then above, else within; each tail of the 95 % band holds 2.5
  // %.
  if (check.Net < check.BandLow)
    return TText::tr(
               "%1: below the band; chance gives a net this low less than 2.5 % of the "
               "time.")
        .arg(against);
  if (check.Net > check.BandHigh)
    return TText::tr(
               "%1: above the band; chance gives a net this high less than 2.5 % of the "
               "time.")
        .arg(against);
  return TText::tr("%1: within the band, as chance alone gives it.").arg(against);
}

void ShowChance(const TRecordCheck& check, const QString& currency, TReportPane& pane) {
  const auto money = [&](double amount) { return MoneyText(amount, currency); };
  pane.AddLine(TText::tr("Against chance (null: every draw a random draw of the game, the "
                         "table's prizes): players of these tickets in these draws end with a "
                         "net of %1 on average (the mean) and %2 at the median; 95 % of them "
                         "end between %3 and %4.")
                   .arg(money(check.ExpectedNet), money(check.MedianNet), money(check.BandLow),
                        money(check.BandHigh)));
  // This line appears only when the mean exceeds the median.
  if (check.ExpectedNet > check.MedianNet)
    pane.AddLine(
        TText::tr("The mean lies above most players: a few rare large prizes pull it "
                  "up, while most players never win them."));
  pane.AddLine(TText::tr("Your net, %1, lies at percentile %2: %2 % of such players end below "
                         "it.")
                   .arg(money(check.Net), NumberText(check.Percentile, 0)));
  // Called only with a band, so any method other than Exact is described as simulation.
  pane.AddLine(check.Method == TBandMethod::Exact
                   ? TText::tr("The band is exact: the tickets' prize laws convolved draw by draw.")
                   : TText::tr("The band comes from %1 simulated histories of the same draws "
                               "(seed %2).")
                         .arg(CountText(check.Simulations))
                         .arg(kBandSeed));
  pane.AddLine(Verdict(check, currency));
}

void ShowWaiting(const TRecordCheck& check, TReportPane& pane) {
  // At most kMaxWaitingShown entries get a line each; 130 waiting entries give 100 lines and "30
  // more".
  const size_t shown = std::min(check.Waiting.size(), size_t{kMaxWaitingShown});
  for (size_t w = 0; w < shown; ++w)
    pane.AddLine(
        TText::tr("Waiting: the entry of line %1, from draw %2: draws the history does not hold "
                  "yet: %3.")
            .arg(check.Waiting[w].Line)
            .arg(check.Waiting[w].FirstDraw)
            .arg(check.Waiting[w].Draws));
  if (check.Waiting.size() > shown)
    pane.AddLine(TText::tr("Waiting too: %1 more entries.").arg(check.Waiting.size() - shown));
}

// A keno row carries "spots" and a two-pool row carries "second", never both. Money totals are
// null when unpriced, except cost, which is always a number.
QJsonObject TotalsJson(const TRecordCheck& check) {
  QJsonArray byTier;
  for (const TClassTotal& total : check.ByTier) {
    QJsonObject row{{u"main"_s, total.Main}, {u"count"_s, static_cast<qint64>(total.Count)}};
    row.insert(total.Spots > 0 ? u"spots"_s : u"second"_s,
               total.Spots > 0 ? total.Spots : total.Second);
    row.insert(u"won"_s, check.Priced ? QJsonValue(total.Won) : QJsonValue());
    byTier.append(row);
  }
  const auto priced = [&](double value) { return check.Priced ? QJsonValue(value) : QJsonValue(); };
  return {{u"tickets"_s, static_cast<qint64>(check.Tickets)},
          {u"cost"_s, check.Cost},
          {u"won"_s, priced(check.Won)},
          {u"net"_s, priced(check.Net)},
          {u"by_tier"_s, byTier}};
}

QJsonObject CheckJson(const TRecordCheck& check, const QString& currency) {
  QJsonArray waiting;
  // The waiting list is capped as in the text, while "waiting_entries" holds the full count.
  for (size_t w = 0; w < check.Waiting.size() && w < size_t{kMaxWaitingShown}; ++w)
    waiting.append(QJsonObject{{u"line"_s, check.Waiting[w].Line},
                               {u"draws"_s, check.Waiting[w].Draws},
                               {u"first_draw"_s, check.Waiting[w].FirstDraw}});
  // Without a band its keys are null. "band_method" appears only with a band, and "simulations"
  // and "seed" appear only for a simulated one.
  const bool band = check.Method != TBandMethod::None;
  QJsonObject json{
      {u"totals"_s, TotalsJson(check)},
      {u"waiting_entries"_s, static_cast<qint64>(check.Waiting.size())},
      {u"currency"_s, currency},
      {u"expected_net"_s, band ? QJsonValue(check.ExpectedNet) : QJsonValue()},
      {u"median_net"_s, band ? QJsonValue(check.MedianNet) : QJsonValue()},
      {u"percentile"_s, band ? QJsonValue(check.Percentile) : QJsonValue()},
      {u"band95"_s, band ? QJsonValue(QJsonArray{check.BandLow, check.BandHigh}) : QJsonValue()},
      {u"waiting"_s, waiting}};
  if (band)
    json.insert(u"band_method"_s,
                check.Method == TBandMethod::Exact ? u"exact"_s : u"simulation"_s);
  if (check.Method == TBandMethod::Simulation) {
    json.insert(u"simulations"_s, check.Simulations);
    json.insert(u"seed"_s, static_cast<qint64>(kBandSeed));
  }
  return json;
}

std::shared_ptr<const TCharts> NetChart(const TRecordCheck& check) {
  TChartModel chart;
  chart.Title = TText::tr(
      "Cumulative net against chance: the expected (mean) line, the median player (dotted) and "
      "the 95 % band");
  for (const TNetPoint& point : check.Curve) {
    chart.Draws.push_back(point.Draw);
    // The player's net is rounded to a whole number for the chart, while the chance series keep
    // their fractions; one chart point per curve point.
    chart.Values.push_back(std::llround(point.Net));
    chart.SeriesExpected.push_back(point.Expected);
    chart.SeriesLow.push_back(point.Low);
    chart.SeriesHigh.push_back(point.High);
    chart.SeriesMedian.push_back(point.Median);
  }
  return std::make_shared<const TCharts>(TCharts{chart});
}

}  // namespace

void ShowRecordCheck(const TRecordCheck& check, const TPrizeTable* table, TReportPane& pane) {
  // Clearing first drops any earlier report. Lines follow in this order: totals, the bonus note,
  // unpaid kinds, the chance block and chart (only with a band), waiting entries, then the json
  // keys.
  pane.Clear();
  // Without a table the currency is empty, and MoneyText gets it as such.
  const QString currency = table != nullptr ? table->Currency : QString();
  ShowTotals(check, check.TwoPools, currency, pane);
  if (check.BonusUnseen)
    pane.AddLine(
        TText::tr("This history holds no bonus ball: a ticket of m + bonus is counted "
                  "and paid as m."));
  for (const QString& kind : check.Unpaid)
    pane.AddLine(TText::tr("The prize table pays nothing for %1.").arg(kind));
  if (check.Method != TBandMethod::None) {
    ShowChance(check, currency, pane);
    pane.Charts = NetChart(check);
  }
  ShowWaiting(check, pane);
  pane.JsonKeys = CheckJson(check, currency);
}

QString RecordCsvLine(const TTicketRecord& record, const TPlay& play, bool priced) {
  const TRecordEntry& entry = record.Entries[static_cast<size_t>(play.Entry)];
  // The ticket text is quoted, the prize is left empty when unpriced, and prize and stake get two
  // decimals.
  return u"%1,%2,\"%3\",%4,%5,%6,%7\n"_s.arg(play.Draw)
      .arg(entry.Line)
      .arg(entry.Tickets[play.Ticket])
      .arg(play.Main)
      .arg(play.Second)
      .arg(priced ? QString::number(play.Prize, 'f', 2) : QString())
      .arg(QString::number(play.Stake, 'f', 2));
}
