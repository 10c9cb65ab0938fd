#pragma once
// The tests against chance a player has looked at. Each test of a fair history gives a p below
// 0.05 one time in 20, and a report's own adjustment covers only its own tests: whoever reads
// twenty reports meets a "significant" p by luck alone. The tally counts the distinct reports
// with a test (the same figures shown again, as when the language is switched, count once) and
// their tests, and writes under a report's block how many p below 0.05 a fair history gives
// over them all. The window keeps one for its session (in memory); lotrix-cli one per run.

#include <QByteArray>
#include <set>

#include "engine/document/ReportPane.h"

class TChanceTally {
public:
  enum class TScope { Session, Run };
  explicit TChanceTally(TScope scope) : m_scope(scope) {}

  // Counts the report's tests (pane.ChanceP) unless it was counted before, then appends the
  // line and sets the json key "looked_at" {"reports", "tests", "expected_below_0_05",
  // "chance_of_one_below_0_05"}. A pane that sets nothing against chance is left as it is.
  void Note(TReportPane& pane, QChar decimalSeparator);
  int Reports() const { return static_cast<int>(m_seen.size()); }
  int Tests() const { return m_tests; }

private:
  TScope m_scope;
  std::set<QByteArray> m_seen;
  int m_tests = 0;
};
