/*
 * Writes the hot, warm and cold report for draw T and a chart of ball counts against chance. A
 * THotWarmColdWindow first gives T's classes. It is then stepped back draw by draw to collect each
 * class's size (Total) and hits (Win) per past draw, newest first. That history feeds the text
 * sections, the optional Markov, WinCode and ball-frequency sections, and the tests against
 * chance. T must be read from the window before HistoryOf moves it; the class test always runs,
 * the WinCode test only with the WinCode option.
 */
#include "engine/analyses/HotColdReport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/analyses/AgainstChance.h"
#include "engine/base/NumbersInText.h"
#include "engine/lottery/Lottery.h"
#include "engine/stats/Frequency.h"
#include "engine/stats/HotWarmCold.h"
#include "engine/stats/MarkovChains.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(HotCold)
};

// The separator between sections, 81 characters wide.
const QString kDashes = QString(81, u'-');

// The row label of a class (0 hot, 1 warm, 2 cold), 16 characters.
QString ClassLabel(size_t c) {
  // c must be 0 (hot), 1 (warm) or 2 (cold).
  const std::array<QString, 3> labels = {TText::tr("Hot:"), TText::tr("Warm:"), TText::tr("Cold:")};
  return PadRight(16, labels[c]);
}

// Win padded to 2, a full stop, Total; the whole at least 5 characters.
QString Cell(int win, int total) {
  // Example: win 3, total 12 gives " 3.12"; win 12, total 30 gives "12.30".
  return PadRight(5, IntPadLeft(2, win) + u'.' + QString::number(total));
}

QString BallsText(const iArray& balls) {
  QString text;
  // Each ball is followed by a space, so the text ends with one.
  for (int32_t ball : balls) text += QString::number(ball) + u' ';
  return text;
}

// The per-draw values of the history, newest first: element i belongs to draw T − 1 − i.
struct THistory {
  std::array<iArray, 3> Totals;
  std::array<iArray, 3> Wins;
  // Each draw's three wins packed into one WinCode number.
  iArray Codes;
};

// The classes for T are the window's; then one step back per history draw: the window at d
// holds the classes valid for d.
THistory HistoryOf(THotWarmColdWindow& window, int history) {
  THistory series;
  for (auto* list : {&series.Totals, &series.Wins})
    for (iArray& values : *list) values.reserve(static_cast<size_t>(history));
  series.Codes.reserve(static_cast<size_t>(history));
  // The window moves back before it is read, so element 0 describes draw T − 1 with the classes
  // valid for it. On return the window stands history draws before T.
  for (int i = 0; i < history; ++i) {
    window.StepBack();
    const std::array<int, 3> wins = window.WinsOfDraw(window.Draw());
    for (size_t c = 0; c < 3; ++c) {
      series.Totals[c].push_back(window.Total(static_cast<THotWarmColdWindow::TClass>(c)));
      series.Wins[c].push_back(wins[c]);
    }
    series.Codes.push_back(WinCodeToNumber({wins[0], wins[1], wins[2]}));
  }
  return series;
}

// What the report says of draw T: each class's Win.Total and balls, T's balls in red.
struct TAnalysedDraw {
  int64_t T;
  iArray Balls;  // empty when T is not drawn
  THotWarmCold Classes;
  std::array<int, 3> Wins, Totals;
};

void WriteAnalysedDraw(const TAnalysedDraw& draw, TReportPane& pane) {
  pane.AddLine(TText::tr("Hot, warm and cold balls."));
  pane.AddLine(QString());
  pane.AddLine(QString(25, u' ') + TText::tr("Win.Total     Balls for draw #%1").arg(draw.T));
  const std::array<const iArray*, 3> classBalls = {&draw.Classes.Hot, &draw.Classes.Warm,
                                                   &draw.Classes.Cold};
  for (size_t c = 0; c < 3; ++c) {
    const QString head =
        ClassLabel(c) + QString(10, u' ') + Cell(draw.Wins[c], draw.Totals[c]) + u"  ...   "_s;
    const QString balls = BallsText(*classBalls[c]);
    const int line = pane.AddLine(head + balls);
    // Draw T's balls are marked in red where they appear in the ball list, which starts right
    // after head.
    HighlightNumbers(draw.Balls, line, static_cast<int>(head.size()), balls, clRed, pane);
  }
  pane.AddLine(QString());
  pane.AddLine(QString());
}

// The history, Win.Total per draw, newest first.
void WriteHistory(const THistory& series, int history, const QString& range, TReportPane& pane) {
  pane.AddLine(kDashes);
  // range runs from T − 1 down to T − history, the order the cells follow.
  pane.AddLine(QString(29, u' ') + TText::tr("<-- <-- # %1. History Win.Total").arg(range));
  for (size_t c = 0; c < 3; ++c) {
    QString line = ClassLabel(c) + QString(12, u' ');
    // Each cell takes 5 characters plus 2 spaces, hence 7 per draw.
    line.reserve(line.size() + 7 * static_cast<qsizetype>(history));
    for (int i = 0; i < history; ++i)
      line +=
          Cell(series.Wins[c][static_cast<size_t>(i)], series.Totals[c][static_cast<size_t>(i)]) +
          u"  "_s;
    pane.AddLine(line);
  }
  pane.AddLine(QString());
}

void WriteSectionStart(TReportPane& pane) {
  pane.AddLine(QString());
  pane.AddLine(QString());
  pane.AddLine(kDashes);
}

// One Markov table per class: Total (the row) against Win (the column).
void WriteMarkovTables(const THistory& series, const TAnalysedDraw& draw, TReportPane& pane) {
  WriteSectionStart(pane);
  // When T is not drawn it has no Win, and −1 is passed instead.
  const bool known = !draw.Balls.empty();
  const std::array<QString, 3> titles = {TText::tr("Markov chains. Hot balls."),
                                         TText::tr("Markov chains. Warm balls."),
                                         TText::tr("Markov chains. Cold balls.")};
  for (size_t c = 0; c < 3; ++c) {
    if (c > 0) {
      pane.AddLine(QString());
      pane.AddLine(kDashes);
    }
    // Total is the master series and Win the slave, so each table relates a class's size at a draw
    // to its hits; ShowNext marks T's own Total.
    PrintMarkovTable(pane, series.Totals[c], series.Wins[c],
                     {.TableTitle = titles[c],
                      .NameMaster = u"Total"_s,
                      .NameSlave = u"Win"_s,
                      .ShowNext = {.Show = true, .Value = draw.Totals[c]},
                      .ShowWin = {.Show = true, .Value = known ? draw.Wins[c] : -1}});
  }
}

void WriteWinCodes(const THistory& series, int history, const QString& range,
                   QChar decimalSeparator, TReportPane& pane) {
  WriteSectionStart(pane);
  pane.AddLine(TText::tr("WinCode"));
  pane.AddLine(QString(29, u' ') + TText::tr("<-- <-- # %1. History Win").arg(range));
  for (size_t c = 0; c < 3; ++c) {
    QString line = ClassLabel(c) + QString(11, u' ');
    // Three characters per draw, newest first.
    line.reserve(line.size() + 3 * static_cast<qsizetype>(history));
    for (int32_t win : series.Wins[c]) line += IntPadLeft(3, win);
    pane.AddLine(line);
  }
  pane.AddLine(QString());
  PrintFrequencyTable<TFrequencyWinCode>(pane, series.Codes,
                                         {.TableTitle = TText::tr("Frequency of WinCodes:"),
                                          .ValueTitle = u"WinCode"_s,
                                          .PrintSeries = true},
                                         decimalSeparator);
  pane.AddLine(QString());
}

// The balls of the `okno` draws before T, counted.
void WriteBallFrequency(const TLottery& lottery, const THotWarmColdParams& params, int okno,
                        const iArray& drawBalls, TReportPane& pane) {
  WriteSectionStart(pane);
  // NextTira − 1 is computed in 64 bits and kept at or above INT32_MIN, so narrowing back to int
  // cannot wrap when NextTira is INT32_MIN.
  const int newest = static_cast<int>(std::max<int64_t>(int64_t{params.NextTira} - 1, INT32_MIN));
  // Counts the balls of okno draws back from T − 1; T's balls are marked red.
  PrintFrequencyTable(pane, BallsOfDraws(lottery, newest, okno, false),
                      {.TableTitle = TText::tr("Frequency of balls:"),
                       .ValueTitle = TText::tr("Ball"),
                       .DelZero = false,
                       .Sort = params.Sort,
                       .PrintFreqOrder = true,
                       .InsertSpace = 10,
                       .SelectRed = drawBalls},
                      params.DecimalSeparator);
}

// The code of a draw whose classes hold h, w and c balls is multivariate hypergeometric (the
// classes come from earlier draws); the law compared is the mean over the history's draws.
TChanceSection CodesChance(const TLottery& lottery, const THistory& series, int64_t t,
                           bool markov) {
  const int K = lottery.BallsInDraw, N = lottery.MaxBall;
  // The null mixes, over the drawn history draws, the law of the code given that draw's class
  // sizes.
  TChanceSection section{.Null = FairDrawMixtureNull(K, N, ExactByHypergeometric()),
                         .Label = [](int code) { return WinCodeText(WinCodeFromNumber(code)); }};
  chance::TMixture<std::array<int, 3>> bySizes;
  for (size_t i = 0; i < series.Codes.size(); ++i) {
    // History draws without balls give no value and add nothing to the law.
    if (lottery.DrawBallsView(t - 1 - static_cast<int64_t>(i)).empty()) continue;
    const std::array<int, 3> sizes = {series.Totals[0][i], series.Totals[1][i],
                                      series.Totals[2][i]};
    // The mixture is keyed by the three sizes; the lambda gives the code law for those sizes with
    // K balls drawn.
    bySizes.Add(sizes, [&] { return chance::ClassCodeLaw(sizes, K); });
    section.Values.push_back(series.Codes[i]);
  }
  section.Law = bySizes.Law();
  if (markov) section.MarkovNote = TotalWinMarkovNote();
  return section;
}

// How often the balls of each class at a draw were drawn in it, over the history's drawn draws.
// Given the draws before it, a fair draw takes K of the N balls at random whatever the classes,
// so a class of T balls holds a hypergeometric number of its balls: mean K·T/N, and the three
// counts' covariances are those of the multivariate hypergeometric law; summed over the draws
// (each given the ones before) the deviations are asymptotically normal with the summed
// covariances, and the quadratic form of two of them (the third is their negated sum) is χ²(2).
struct TNextDrawClasses {
  int Draws = 0;
  // Sums over the drawn history draws: class sizes, hits, hypergeometric means and variances. P
  // stays NaN and Dof 0 until a test can run.
  std::array<double, 3> Balls{}, Drawn{}, Expected{}, Variance{};
  double Covariance = 0;  // of the hot and the warm count
  double Statistic = 0, P = NAN;
  int Dof = 0;
};

TNextDrawClasses NextDrawClasses(const TLottery& lottery, const THistory& series, int64_t t) {
  TNextDrawClasses r;
  const double n = lottery.MaxBall, k = lottery.BallsInDraw;
  // The hypergeometric finite-population factor (N − K) / (N − 1); with a single ball it is 0, and
  // every variance stays 0.
  const double finite = n > 1 ? (n - k) / (n - 1) : 0;
  for (size_t i = 0; i < series.Codes.size(); ++i) {
    if (lottery.DrawBallsView(t - 1 - static_cast<int64_t>(i)).empty()) continue;
    ++r.Draws;
    std::array<double, 3> share{};
    for (size_t c = 0; c < 3; ++c) {
      // Example: N 90, K 5, a hot class of 18 balls: share 0.2, expected 1 ball, variance 5 · 0.2
      // · 0.8 · 85 / 89 ≈ 0.764.
      share[c] = series.Totals[c][i] / n;
      r.Balls[c] += series.Totals[c][i];
      r.Drawn[c] += series.Wins[c][i];
      r.Expected[c] += k * share[c];
      r.Variance[c] += k * share[c] * (1 - share[c]) * finite;
    }
    // Hot and warm compete for the same K balls, so their covariance is negative.
    r.Covariance -= k * share[0] * share[1] * finite;
  }
  const double dh = r.Drawn[0] - r.Expected[0], dw = r.Drawn[1] - r.Expected[1];
  const double vh = r.Variance[0], vw = r.Variance[1], det = vh * vw - r.Covariance * r.Covariance;
  // The 2×2 covariance must be clearly invertible: a det below 1e-9 of vh · vw counts as singular.
  if (vh > 0 && vw > 0 && det > 1e-9 * vh * vw) {
    // The quadratic form d′ Σ⁻¹ d, with the inverse of [vh c; c vw] written out.
    r.Statistic = (vw * dh * dh - 2 * r.Covariance * dh * dw + vh * dw * dw) / det;
    r.Dof = 2;
  } else {  // a class that never held a ball, or two that always filled each other in
    // Falls back to the class with the largest variance, with one degree of freedom.
    const auto c = static_cast<size_t>(std::max_element(r.Variance.begin(), r.Variance.end()) -
                                       r.Variance.begin());
    // With no varying class, Statistic stays 0, Dof 0 and P NaN, which the writer reports as no
    // test.
    if (!(r.Variance[c] > 0)) return r;
    const double d = r.Drawn[c] - r.Expected[c];
    r.Statistic = d * d / r.Variance[c];
    r.Dof = 1;
  }
  r.P = chance::ChiSquaredUpper(r.Statistic, r.Dof);
  return r;
}

QString Decimals(double value, int decimals, QChar separator) {
  return DecimalText(value, decimals, separator);
}

// The block's part of the classes: the null, one line per class, the test; its json key.
std::vector<TChanceTest> WriteNextDrawClasses(const TLottery& lottery, const THistory& series,
                                              int64_t t, QChar sep, TReportPane& pane) {
  const TNextDrawClasses r = NextDrawClasses(lottery, series, t);
  const int K = lottery.BallsInDraw, N = lottery.MaxBall;
  pane.AddLine(QString());
  pane.AddLine(TText::tr("Hot, warm and cold balls in the next draw: of the balls each class held "
                         "at a draw, how many that draw took (draws: %1).")
                   .arg(r.Draws));
  pane.AddLine(TText::tr("Null: a fair draw of %1 of the %2 balls takes each ball of a class with "
                         "chance %1/%2, whatever the draws before it (hypergeometric).")
                   .arg(K)
                   .arg(N));
  const std::array<QString, 3> names = {TText::tr("Hot"), TText::tr("Warm"), TText::tr("Cold")};
  const std::array<QString, 3> keys = {u"hot"_s, u"warm"_s, u"cold"_s};
  pane.AddLine(PadRight(8, TText::tr("Class")) + PadLeft(11, TText::tr("In class")) +
               PadLeft(9, TText::tr("Drawn")) + PadLeft(11, TText::tr("Expected")) +
               PadLeft(10, TText::tr("Drawn %")) + PadLeft(12, TText::tr("Expected %")) +
               PadLeft(8, u"z"_s));
  QJsonArray classes;
  for (size_t c = 0; c < 3; ++c) {
    // z is NaN for a class without variance; it shows as a dash and goes to json as null.
    const double z =
        r.Variance[c] > 0 ? (r.Drawn[c] - r.Expected[c]) / std::sqrt(r.Variance[c]) : NAN;
    // A dash when the class held no balls, so there is no division by zero.
    const QString drawnShare =
        r.Balls[c] > 0 ? Decimals(100 * r.Drawn[c] / r.Balls[c], 2, sep) : u"—"_s;
    pane.AddLine(PadRight(8, names[c]) + PadLeft(11, QString::number(r.Balls[c], 'f', 0)) +
                 PadLeft(9, QString::number(r.Drawn[c], 'f', 0)) +
                 PadLeft(11, Decimals(r.Expected[c], 2, sep)) + PadLeft(10, drawnShare) +
                 PadLeft(12, Decimals(N > 0 ? 100.0 * K / N : 0, 2, sep)) +
                 PadLeft(8, std::isnan(z) ? u"—"_s : Decimals(z, 2, sep)));
    classes.append(QJsonObject{{u"class"_s, keys[c]},
                               {u"in_class"_s, r.Balls[c]},
                               {u"drawn"_s, r.Drawn[c]},
                               {u"expected"_s, r.Expected[c]},
                               {u"z"_s, std::isnan(z) ? QJsonValue() : QJsonValue(z)}});
  }
  pane.AddLine(
      TText::tr("In class: the class's balls summed over the draws; z = (drawn − "
                "expected) / its standard deviation."));
  if (std::isnan(r.P))
    pane.AddLine(TText::tr("No test: no class held a ball that could vary."));
  else
    pane.AddLine(TText::tr("Test: χ² = %1, dof = %2, p = %3 (the classes' counts against their "
                           "hypergeometric law draw by draw, asymptotic).")
                     .arg(Decimals(r.Statistic, 2, sep))
                     .arg(r.Dof)
                     .arg(QString::number(r.P, 'g', 3).replace(u'.', sep)));
  // Without a test, the statistic, dof and p are json null.
  pane.JsonKeys.insert(
      u"chance_classes"_s,
      QJsonObject{{u"draws"_s, r.Draws},
                  {u"classes"_s, classes},
                  {u"statistic"_s, std::isnan(r.P) ? QJsonValue() : QJsonValue(r.Statistic)},
                  {u"dof"_s, std::isnan(r.P) ? QJsonValue() : QJsonValue(r.Dof)},
                  {u"p"_s, std::isnan(r.P) ? QJsonValue() : QJsonValue(r.P)}});
  // One test, whose p is NaN when no test could run.
  return {{TText::tr("the hot, warm or cold balls came in the next draw more often or less "
                     "often than chance gives"),
           r.P}};
}

}  // namespace

void ShowHotWarmColdReport(const TLottery& lottery, const THotWarmColdParams& params,
                           TReportPane& pane) {
  pane.Clear();
  const int64_t t = params.NextTira;
  // History and Okno are clamped to their ranges.
  const int history = std::clamp(params.History, kHotColdHistoryMin, kHotColdHistoryMax);
  const int okno = std::clamp(params.Okno, kHotColdOknoMin, kHotColdOknoMax);
  THotWarmColdWindow window(lottery, params.NextTira);
  // T's balls, classes, wins and totals are read from the window now, before HistoryOf steps it
  // back.
  TAnalysedDraw draw{t, lottery.DrawBalls(params.NextTira), window.Classes(), {}, {}};
  draw.Wins = window.Wins(draw.Balls);
  draw.Totals = {window.Total(THotWarmColdWindow::Hot), window.Total(THotWarmColdWindow::Warm),
                 window.Total(THotWarmColdWindow::Cold)};
  const THistory series = HistoryOf(window, history);

  WriteAnalysedDraw(draw, pane);
  // Example: T 500, history 100 gives "499 - 400".
  const QString range = QString::number(t - 1) + u" - "_s + QString::number(t - history);
  WriteHistory(series, history, range, pane);
  if (params.Markov) WriteMarkovTables(series, draw, pane);
  if (params.WinCode) WriteWinCodes(series, history, range, params.DecimalSeparator, pane);
  if (params.FrequencyTable) WriteBallFrequency(lottery, params, okno, draw.Balls, pane);
  WriteSectionStart(pane);
  BeginAgainstChance(pane);
  // The class test always runs; the WinCode test is added only when WinCode is on, and
  // EndAgainstChance receives all of them.
  std::vector<TChanceTest> tests =
      WriteNextDrawClasses(lottery, series, t, params.DecimalSeparator, pane);
  if (params.WinCode)
    for (TChanceTest& test : WriteChanceSections(
             pane, {CodesChance(lottery, series, t, params.Markov)}, params.DecimalSeparator))
      tests.push_back(std::move(test));
  EndAgainstChance(pane, tests, params.DecimalSeparator);
}

TChartModel HotWarmColdChart(const TLottery& lottery, const THotWarmColdParams& params) {
  TChartModel chart;
  chart.Title = TText::tr("Hot / Warm / Cold");
  chart.Legend = {{kChartHot, TText::tr("Hot", "chart legend")},
                  {kChartWarm, TText::tr("Warm", "chart legend")},
                  {kChartCold, TText::tr("Cold", "chart legend")}};
  const int t = params.NextTira;
  const THotWarmCold classes = ClassifyHotWarmCold(lottery, t);
  // Each ball is counted over the long hot window before T.
  const int window = HotLongWindow(HotWindow(lottery.BallsInDraw, lottery.MaxBall));
  // Each ball is in each drawn draw of the window with chance K/N: binomial counts.
  double drawn = 0;
  // Only draws that have balls count toward drawn.
  for (int64_t d = int64_t{t} - 1; d >= int64_t{t} - window; --d)
    drawn += lottery.DrawBallsView(d).empty() ? 0 : 1;
  const double p = lottery.MaxBall > 0 ? double(lottery.BallsInDraw) / lottery.MaxBall : 0;
  // The band is expected ± kZ95 standard deviations of Binomial(drawn, K / N), with its low end
  // kept at 0 or above. Example: 50 drawn draws, K 5, N 90: expected 2.78, deviation √(50 · 0.0556
  // · 0.944) ≈ 1.62.
  const double expected = drawn * p, half = chance::kZ95 * std::sqrt(drawn * p * (1 - p));
  for (int ball = 1; ball <= lottery.MaxBall; ++ball) {
    chart.Expected.push_back(expected);
    chart.BandLow.push_back(std::max(0.0, expected - half));
    chart.BandHigh.push_back(expected + half);
    chart.BarValues.push_back(ball);
    chart.Bars.push_back(CountDrawsWithBall(lottery, ball, t - 1, window));
    // binary_search needs each class list in ascending order; a ball in neither Hot nor Warm is
    // coloured cold.
    auto in = [ball](const iArray& sorted) {
      return std::binary_search(sorted.begin(), sorted.end(), ball);
    };
    chart.BarColors.push_back(in(classes.Hot)    ? kChartHot
                              : in(classes.Warm) ? kChartWarm
                                                 : kChartCold);
  }
  return chart;
}
