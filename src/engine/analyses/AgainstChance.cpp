#include "engine/analyses/AgainstChance.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/base/Language.h"

using namespace Qt::StringLiterals;

namespace {

struct TChanceText {
  Q_DECLARE_TR_FUNCTIONS(Chance)
};

// The most distinct values whose pairs are tested: the table is square in them and its pooling
// cubic, and a typed series may hold ten thousand.
constexpr size_t kMostMarkovValues = 500;

QString Decimal(double value, int decimals, QChar separator) {
  QString text = QString::number(value, 'f', decimals);
  text.replace(u'.', separator);
  return text;
}

QString PValue(double p, QChar separator) {
  if (std::isnan(p)) return u"—"_s;
  QString text = QString::number(p, 'g', 3);
  text.replace(u'.', separator);
  return text;
}

QJsonValue JsonNumber(double value) { return std::isnan(value) ? QJsonValue() : value; }

QString LabelOf(const TChanceSection& section, int value) {
  return section.Label ? section.Label(value) : QString::number(value);
}

// A pooled cell's text: its value, or its first and last value.
QString CellLabel(const TChanceSection& section, const TChanceOutcome& outcome, size_t cell) {
  const std::vector<int>& group = outcome.Fit.Groups[cell];
  QString first = LabelOf(section, outcome.CellValues[static_cast<size_t>(group.front())]);
  if (group.size() == 1) return first;
  return first + u'-' + LabelOf(section, outcome.CellValues[static_cast<size_t>(group.back())]);
}

// Each value of the series and the next (the older value first), as the Markov table pairs
// them: a square table over the values that occur.
std::vector<std::vector<double>> PairTable(const iArray& newestFirst) {
  const std::set<int32_t> distinct(newestFirst.begin(), newestFirst.end());
  const std::vector<int32_t> values(distinct.begin(), distinct.end());
  auto index = [&values](int32_t v) {
    return static_cast<size_t>(std::lower_bound(values.begin(), values.end(), v) - values.begin());
  };
  std::vector<std::vector<double>> table(values.size(), std::vector<double>(values.size(), 0));
  for (size_t i = 0; i + 1 < newestFirst.size(); ++i)
    table[index(newestFirst[i + 1])][index(newestFirst[i])] += 1;
  return table;
}

void WriteTable(TReportPane& pane, const TChanceSection& section, const TChanceOutcome& outcome,
                QChar separator) {
  std::vector<QString> labels;
  const QString valueTitle = TChanceText::tr("Value");
  auto width = static_cast<int>(valueTitle.size()) + 1;
  for (size_t g = 0; g < outcome.Fit.Groups.size(); ++g) {
    labels.push_back(CellLabel(section, outcome, g));
    width = std::max(width, static_cast<int>(labels.back().size()) + 1);
  }
  pane.AddLine(PadRight(width, valueTitle) + PadLeft(14, TChanceText::tr("Observed %")) +
               PadLeft(14, TChanceText::tr("Expected %")) + PadLeft(9, u"z"_s));
  const auto n = static_cast<double>(section.Values.size());
  for (size_t g = 0; g < labels.size(); ++g) {
    const double observed = outcome.Observed[g], expected = outcome.Expected[g];
    const double p = expected / n;
    const double z = (observed - expected) / std::sqrt(n * p * (1 - p));
    pane.AddLine(PadRight(width, labels[g]) +
                 PadLeft(14, Decimal(100 * observed / n, 2, separator)) +
                 PadLeft(14, Decimal(100 * p, 2, separator)) +
                 PadLeft(9, std::isfinite(z) ? Decimal(z, 2, separator) : u"—"_s));
  }
  pane.AddLine(
      TChanceText::tr("z = (observed − expected count) / sqrt(n·p·(1 − p)), n = %1 (the "
                      "values compared); by chance alone |z| > 1.96 in about 1 cell of 20.")
          .arg(section.Values.size()));
}

void WriteFit(TReportPane& pane, const TChanceSection& section, const TChanceOutcome& outcome,
              QChar separator) {
  const chance::TPearson& fit = outcome.Fit;
  if (section.Law.empty()) return;  // no law to fit: the null line said so
  if (std::isnan(fit.P))
    pane.AddLine(TChanceText::tr("Fit to the law: no test, too few values (%1): fewer than two "
                                 "cells expect 5 each.")
                     .arg(section.Values.size()));
  else
    pane.AddLine(TChanceText::tr("Fit to the law: χ² = %1, dof = %2, p = %3 (Pearson; cells "
                                 "expecting fewer than 5 pooled).")
                     .arg(Decimal(fit.Statistic, 2, separator))
                     .arg(fit.Dof)
                     .arg(PValue(fit.P, separator)));
}

void WriteMarkov(TReportPane& pane, const TChanceSection& section, const TChanceOutcome& outcome,
                 QChar separator) {
  if (!outcome.Markov) {
    if (!section.MarkovNote.isEmpty()) pane.AddLine(section.MarkovNote);
    return;
  }
  const chance::TPearson& m = *outcome.Markov;
  const qsizetype pairs = std::max<qsizetype>(0, section.Values.size() - 1);
  if (outcome.DistinctValues > kMostMarkovValues)
    pane.AddLine(TChanceText::tr("Markov table, each value against the next: no test, too many "
                                 "distinct values (%1, at most %2).")
                     .arg(outcome.DistinctValues)
                     .arg(kMostMarkovValues));
  else if (std::isnan(m.P))
    pane.AddLine(TChanceText::tr("Markov table, each value against the next: no test, too few "
                                 "pairs (%1) for 5 expected pairs in a cell.")
                     .arg(pairs));
  else
    pane.AddLine(TChanceText::tr("Markov table, each value against the next: χ² = %1, dof = %2, "
                                 "p = %3 (Pearson's test of independence, %4 pairs; values with "
                                 "fewer than 5 expected pairs pooled).")
                     .arg(Decimal(m.Statistic, 2, separator))
                     .arg(m.Dof)
                     .arg(PValue(m.P, separator))
                     .arg(pairs));
}

QJsonObject SectionJson(const TChanceSection& section, const TChanceOutcome& outcome) {
  QJsonObject expected;
  for (const auto& [value, p] : section.Law) expected.insert(QString::number(value), p);
  QJsonObject json{
      {u"null"_s, section.Null},
      {u"n"_s, static_cast<qint64>(section.Values.size())},
      {u"expected"_s, expected},
      {u"fit_statistic"_s, JsonNumber(std::isnan(outcome.Fit.P) ? NAN : outcome.Fit.Statistic)},
      {u"fit_dof"_s, std::isnan(outcome.Fit.P) ? QJsonValue() : outcome.Fit.Dof},
      {u"fit_p"_s, JsonNumber(outcome.Fit.P)},
      {u"markov_p"_s, outcome.Markov ? JsonNumber(outcome.Markov->P) : QJsonValue()}};
  if (!section.Name.isEmpty()) json.insert(u"name"_s, section.Name);
  return json;
}

}  // namespace

TChanceOutcome CompareWithChance(const TChanceSection& section) {
  TChanceOutcome outcome;
  outcome.DistinctValues = std::set<int32_t>(section.Values.begin(), section.Values.end()).size();
  if (section.Markov) {
    if (outcome.DistinctValues <= kMostMarkovValues)
      outcome.Markov = chance::PearsonIndependence(PairTable(section.Values));
    else
      outcome.Markov = chance::TPearson{.P = NAN};
  }
  if (section.Law.empty()) {
    outcome.Fit.P = NAN;
    return outcome;
  }
  std::map<int, double> observed;
  for (const auto& [value, p] : section.Law) observed[value] = 0;
  for (const int32_t value : section.Values) observed[value] += 1;
  std::vector<double> counts, probabilities;
  for (const auto& [value, count] : observed) {
    outcome.CellValues.push_back(value);
    counts.push_back(count);
    const auto it = section.Law.find(value);
    probabilities.push_back(it == section.Law.end() ? 0.0 : it->second);
  }
  outcome.Fit = chance::PearsonFit(counts, probabilities);
  const auto n = static_cast<double>(section.Values.size());
  for (const std::vector<int>& group : outcome.Fit.Groups) {
    double o = 0, p = 0;
    for (const int cell : group) {
      o += counts[static_cast<size_t>(cell)];
      p += probabilities[static_cast<size_t>(cell)];
    }
    outcome.Observed.push_back(o);
    outcome.Expected.push_back(n * p);
  }
  return outcome;
}

void BeginAgainstChance(TReportPane& pane) {
  pane.AddLine(QString());
  pane.AddLine(TChanceText::tr("Against chance"));
}

std::vector<TChanceTest> WriteChanceSections(TReportPane& pane,
                                             const std::vector<TChanceSection>& sections,
                                             QChar decimalSeparator) {
  std::vector<TChanceOutcome> outcomes;
  std::vector<double> fitP;
  for (const TChanceSection& section : sections) {
    outcomes.push_back(CompareWithChance(section));
    fitP.push_back(outcomes.back().Fit.P);
  }
  const std::vector<double> holm = chance::Holm(fitP);
  QJsonArray jsonSections;
  std::vector<TChanceTest> tests;
  for (size_t s = 0; s < sections.size(); ++s) {
    const TChanceSection& section = sections[s];
    const TChanceOutcome& outcome = outcomes[s];
    pane.AddLine(QString());
    if (!section.Name.isEmpty()) pane.AddLine(section.Name);
    pane.AddLine(section.Null);
    if (!std::isnan(outcome.Fit.P)) WriteTable(pane, section, outcome, decimalSeparator);
    WriteFit(pane, section, outcome, decimalSeparator);
    WriteMarkov(pane, section, outcome, decimalSeparator);
    QJsonObject json = SectionJson(section, outcome);
    if (sections.size() > 1) {
      if (!std::isnan(holm[s]))
        pane.AddLine(
            TChanceText::tr("The fit's p with Holm's adjustment for the sections (%1): %2.")
                .arg(sections.size())
                .arg(PValue(holm[s], decimalSeparator)));
      json.insert(u"fit_p_holm"_s, JsonNumber(holm[s]));
    }
    jsonSections.append(json);
    const QString in = section.Name.isEmpty() ? QString() : section.Name + u": "_s;
    tests.push_back({in + TChanceText::tr("the values' shares differ from their law"),
                     section.Law.empty() ? NAN : outcome.Fit.P});
    if (outcome.Markov)
      tests.push_back(
          {in + TChanceText::tr("each value leans on the one before"), outcome.Markov->P});
  }
  if (sections.size() == 1)
    pane.JsonKeys.insert(u"chance"_s, jsonSections.first());
  else
    pane.JsonKeys.insert(u"chance"_s, QJsonObject{{u"sections"_s, jsonSections}});
  return tests;
}

void EndAgainstChance(TReportPane& pane, const std::vector<TChanceTest>& tests,
                      QChar decimalSeparator) {
  int made = 0;
  const TChanceTest* smallest = nullptr;
  if (!pane.ChanceP) pane.ChanceP.emplace();
  for (const TChanceTest& test : tests) {
    if (std::isnan(test.P)) continue;
    ++made;
    pane.ChanceP->push_back(test.P);
    if (smallest == nullptr || test.P < smallest->P) smallest = &test;
  }
  pane.AddLine(QString());
  pane.AddLine(smallest == nullptr
                   ? ChanceSentence(0, NAN, NAN, QString(), decimalSeparator)
                   : ChanceSentence(made, smallest->P, chance::Sidak(smallest->P, made),
                                    smallest->Finding, decimalSeparator));
}

void WriteAgainstChance(TReportPane& pane, const std::vector<TChanceSection>& sections,
                        QChar decimalSeparator) {
  BeginAgainstChance(pane);
  EndAgainstChance(pane, WriteChanceSections(pane, sections, decimalSeparator), decimalSeparator);
}

QString ChanceSentence(int tests, double smallest, double familyP, const QString& findings,
                       QChar decimalSeparator) {
  if (tests == 0 || std::isnan(smallest))
    return TChanceText::tr("No test could be made: too few draws to tell anything from chance.");
  if (smallest >= chance::kLevel)
    return TChanceText::tr("This looks like chance: nothing here beats a random pick.");
  // How many reports of as many tests it takes, on average, for chance alone to give this.
  const auto onceIn = [](double p) {
    return p < 1e-6 ? TChanceText::tr("less than once in a million reports")
                    : TChanceText::tr("about once in %1 reports")
                          .arg(CountText(std::max<int64_t>(1, std::llround(1 / p))));
  };
  if (familyP >= chance::kLevel)
    return TChanceText::tr(
               "This looks like chance: the smallest p of %n tests (%1) comes by luck "
               "alone %2.",
               nullptr, tests)
        .arg(PValue(smallest, decimalSeparator), onceIn(familyP));
  return TChanceText::tr("Unusual at the 5 % level: %1 (p = %2), which happens by chance %3.")
      .arg(findings, PValue(smallest, decimalSeparator), onceIn(familyP));
}

iArray DrawnHistory(const TLottery& lottery, int64_t T, int H,
                    const std::function<int(iArray balls)>& value) {
  iArray values;
  for (int64_t d = T - 1; d >= T - H; --d) {
    const std::span<const int32_t> balls = lottery.DrawBallsView(d);
    if (!balls.empty()) values.push_back(value(iArray(balls.begin(), balls.end())));
  }
  return values;
}

QString HistoryLine(int draws, int64_t first, int64_t last, int64_t next, int drawn, int balls) {
  if (draws == 0) return TChanceText::tr("No draws before draw %1.").arg(next);
  return TChanceText::tr("Draws %1 - %2 before draw %3 (%n in all), %4 of %5.", nullptr, draws)
      .arg(first)
      .arg(last)
      .arg(next)
      .arg(drawn)
      .arg(balls);
}

QString FairDrawNull(int drawn, int balls, const QString& method) {
  return TChanceText::tr(
             "Null: a fair draw of %1 of the %2 balls, every set of them equally "
             "likely; the value's law is exact (%3).")
      .arg(drawn)
      .arg(balls)
      .arg(method);
}

QString FairDrawMixtureNull(int drawn, int balls, const QString& method) {
  return TChanceText::tr(
             "Null: a fair draw of %1 of the %2 balls, every set of them equally "
             "likely; each draw's value has an exact law (%3) given what comes "
             "before it, and the law shown is the mean of the draws' laws (where they "
             "differ, Pearson's p errs on the large side).")
      .arg(drawn)
      .arg(balls)
      .arg(method);
}

QString DifferenceCodesNull(int drawn, int balls, int sets, uint64_t seed) {
  return TChanceText::tr(
             "Null: a fair draw of %1 of the %2 balls, every set of them equally "
             "likely; each draw's code counts its gaps in its own zones, its law by "
             "simulation (%3 random sets, seed %4, the same sets for every draw), "
             "and the law shown is the mean of the draws' laws.")
      .arg(drawn)
      .arg(balls)
      .arg(sets)
      .arg(seed);
}

QString DifferenceGapsNull(int drawn, int balls) {
  return TChanceText::tr(
             "Null: a fair draw of %1 of the %2 balls; a gap between neighbouring "
             "drawn balls is g with chance C(%2 − g, %3)/C(%2, %1) (exact). The gaps "
             "of one draw are not independent: the fit's p is approximate.")
      .arg(drawn)
      .arg(balls)
      .arg(drawn - 1);
}

QString TypedSeriesNull() {
  return TChanceText::tr(
      "Null: each typed value is independent of the one before (the values' "
      "own shares taken as they are). No lottery's law applies to a typed "
      "series, so its values are not fitted to one.");
}

QString TotalWinMarkovNote() {
  return TChanceText::tr(
      "The Markov table pairs each draw's Total with its Win, which depends "
      "on Total by chance alone: no test of independence.");
}

QString ExactByHypergeometric() { return TChanceText::tr("hypergeometric"); }

QString ExactByCounting() { return TChanceText::tr("the sets counted over the balls"); }

void AddExpectedBars(TChartModel& chart, const TChanceSection& section) {
  const chance::TLaw& law = section.Law;
  const auto n = static_cast<double>(section.Values.size());
  chart.Expected.clear();
  chart.BandLow.clear();
  chart.BandHigh.clear();
  for (const int64_t value : chart.BarValues) {
    const auto it = law.find(static_cast<int>(value));
    const double p = it == law.end() ? 0.0 : it->second;
    const double expected = n * p, half = chance::kZ95 * std::sqrt(n * p * (1 - p));
    chart.Expected.push_back(expected);
    chart.BandLow.push_back(std::max(0.0, expected - half));
    chart.BandHigh.push_back(expected + half);
  }
}
