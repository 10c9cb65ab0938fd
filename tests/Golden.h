#pragma once
// Expected report texts kept as files: tests/data/golden/<report>/<case>.txt holds the exact
// text, byte for byte (a list of lines is stored one line per line, each ended by "\n").
//   EXPECT_TRUE(MatchesGolden(u"even/next-draw"_s, pane.Texts()));
// A mismatch names the file and shows the first line that differs in both versions. With
// LOTRIX_UPDATE_GOLDEN=1 in the environment a differing file is rewritten with the actual
// text and the check still fails, so that the change is reviewed (git diff) before it lands.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <string>

// `name`: the path under tests/data/golden without ".txt".
testing::AssertionResult MatchesGolden(const QString& name, const QString& actual);
testing::AssertionResult MatchesGolden(const QString& name, const QStringList& actualLines);

// A table's case name as the name of its test: "next-draw-one-source" → "NextDrawOneSource".
std::string GoldenTestName(const QString& caseName);
// The same for a parameterized table whose rows hold `Case`:
//   INSTANTIATE_TEST_SUITE_P(Golden, TCases, testing::ValuesIn(kCases), TGoldenCaseName{});
struct TGoldenCaseName {
  template <typename TRow>
  std::string operator()(const testing::TestParamInfo<TRow>& row) const {
    return GoldenTestName(row.param.Case);
  }
};
