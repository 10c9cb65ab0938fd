#include <gtest/gtest.h>

#include <QJsonObject>

#include "CliRun.h"
#include "engine/analyses/ChanceTally.h"

using namespace Qt::StringLiterals;

namespace {

TReportPane WithTests(std::vector<double> p) {
  TReportPane pane;
  pane.AddLine(u"report"_s);
  pane.ChanceP = std::move(p);
  return pane;
}

// Distinct reports count once each, whatever is shown again; a report with no test against
// chance adds nothing, a pane that sets nothing against chance gets no line.
TEST(ChanceTally, CountsEachReportOnceAndSaysWhatChanceGives) {
  TChanceTally tally(TChanceTally::TScope::Session);
  const struct {
    std::vector<double> P;
    int Reports, Tests;
    QString Line;
  } steps[] = {
      {{0.2, 0.03, 0.7},
       1,
       3,
       u"Reports with a test against chance this session: 1 (tests: 3); a fair history gives "
       "about 0.15 p below 0.05 among those tests (at least one: 14 %)."_s},
      {{0.2, 0.03, 0.7}, 1, 3, {}},  // the same figures again (the language switched)
      {{0.5},
       2,
       4,
       u"Reports with a test against chance this session: 2 (tests: 4); a fair history gives "
       "about 0.20 p below 0.05 among those tests (at least one: 19 %)."_s},
      {{}, 2, 4, {}},  // too few draws for any test
  };
  QString before;
  for (const auto& step : steps) {
    TReportPane pane = WithTests(step.P);
    tally.Note(pane, u'.');
    EXPECT_EQ(tally.Reports(), step.Reports);
    EXPECT_EQ(tally.Tests(), step.Tests);
    ASSERT_EQ(pane.LineCount(), 2);
    EXPECT_EQ(pane.Line(1), step.Line.isEmpty() ? before : step.Line);
    before = pane.Line(1);
    const QJsonObject json = pane.JsonKeys[u"looked_at"_s].toObject();
    EXPECT_EQ(json[u"reports"_s].toInt(), step.Reports);
    EXPECT_EQ(json[u"tests"_s].toInt(), step.Tests);
    EXPECT_NEAR(json[u"expected_below_0_05"_s].toDouble(), 0.05 * step.Tests, 1e-12);
  }
  TReportPane plain;
  plain.AddLine(u"no chance block"_s);
  tally.Note(plain, u'.');
  EXPECT_EQ(plain.LineCount(), 1);
  EXPECT_FALSE(plain.JsonKeys.contains(u"looked_at"_s));
}

// lotrix-cli counts the one report of its run.
TEST(ChanceTally, ARunOfLotrixCliCountsItsReport) {
  const TCliRun run =
      RunCli({u"report"_s, u"even"_s, Example(u"5x36 sample.txt"_s), u"--lang"_s, u"eng"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  const QStringList lines = run.Out.trimmed().split(u'\n');
  EXPECT_EQ(lines.last(),
            u"Reports with a test against chance in this run: 1 (tests: 2); a fair history gives "
            "about 0.10 p below 0.05 among those tests (at least one: 10 %)."_s);
}

}  // namespace
