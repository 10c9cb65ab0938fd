/*
 * Builds the Range statistic report from a series typed as free text. The text is parsed into
 * numbers, capped at kMaxRangeValues, and echoed back. A frequency table follows, and when Markov
 * is set, a Markov table and a comparison against chance. The reverse and clear helpers produce
 * new contents for the source field. The chart helper parses and caps the text the same way, so
 * the chart and the report read the same values.
 */
#include "engine/analyses/RangeStat.h"

#include <QCoreApplication>

#include "engine/analyses/AgainstChance.h"
#include "engine/base/NumbersInText.h"
#include "engine/lottery/Lottery.h"
#include "engine/stats/Frequency.h"
#include "engine/stats/MarkovChains.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(RangeStatistic)
};

const QString kSeparator = QString(110, u'-');

}  // namespace

void ShowRangeStatistic(const TRangeStatParams& params, TReportPane& pane) {
  pane.Clear();
  pane.AddLine(TText::tr("The Range statistic."));
  pane.AddLine(QString());

  // The text lists the newest value first, so dropping values past kMaxRangeValues from the end
  // loses the oldest ones; a paste of 10 005 values keeps the first 10 000 and prints the note
  // below.
  iArray series = ExtractNumbers(params.SourceText);
  const bool cut = series.size() > kMaxRangeValues;
  if (cut) series.resize(kMaxRangeValues);
  pane.AddLine(TText::tr("<-- <-- Source Range <-- <--"));
  pane.AddLine(NumbersToText(0, series));
  pane.AddLine(QString());
  pane.AddLine(TText::tr("Number of balls = %1").arg(series.size()));
  if (cut) pane.AddLine(TText::tr("Only the first %1 values are used.").arg(kMaxRangeValues));
  pane.AddLine(kSeparator);
  pane.AddLine(QString());
  pane.AddLine(QString());

  PrintFrequencyTable(pane, series,
                      {.TableTitle = TText::tr("Frequency of balls:"),
                       .ValueTitle = TText::tr("Ball"),
                       .Sort = params.Sort,
                       .SortSteps = params.StepsSort,
                       .PrintSteps = params.Steps,
                       .PrintSeries = params.Series,
                       .PrintFreqOrder = true,
                       .InsertSpace = 10},
                      params.DecimalSeparator);

  // The Markov table and the against-chance section come only together, and the series is compared
  // with TypedSeriesNull because no lottery stands behind a typed series.
  if (params.Markov) {
    pane.AddLine(QString());
    PrintMarkovOfSeries(pane, series, TText::tr("Markov chains:"), TText::tr("Last value"),
                        TText::tr("Should be next:", "15 characters"), true);
    pane.AddLine(QString());
    pane.AddLine(kSeparator);
    pane.AddLine(QString());
    WriteAgainstChance(pane, {{.Null = TypedSeriesNull(), .Values = series, .Markov = true}},
                       params.DecimalSeparator);
  }
}

// Only the extracted numbers are written back, so any other text between them is lost on the round
// trip.
QString ReverseRangeSource(const QString& sourceText) {
  return ShowNumbersInEdit(ArrayReverse(ExtractNumbers(sourceText)));
}

QString ClearRangeSource() { return QString(); }

TChartModel RangeStatChart(const TRangeStatParams& params) {
  iArray values = ExtractNumbers(params.SourceText);  // newest first, as the report reads it
  // This applies the same cap as the report, so the chart never shows a value the report dropped.
  if (values.size() > kMaxRangeValues) values.resize(kMaxRangeValues);
  // Positions stand for draws: the oldest value is 1, the newest the series' length.
  return SeriesChart(TText::tr("Range", "chart title"), static_cast<int>(values.size()) + 1, values,
                     std::nullopt);
}
