/*
 * Keeps a running tally of the tests against chance behind the reports shown, and appends a
 * summary line and JSON key to each report pane. Note skips repeated reports by keeping a SHA-1 of
 * each report's raw p-value bytes in m_seen. Only figures not seen before add to m_tests.
 */
#include "engine/analyses/ChanceTally.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <cmath>

#include "engine/base/NumbersInText.h"
#include "engine/stats/Chance.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(ChanceTally)
};

// A report's figures: the bytes of its p-values.
QByteArray KeyOf(const std::vector<double>& p) {
  return QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(p.data()),
                                             static_cast<qsizetype>(p.size() * sizeof(double))),
                                  QCryptographicHash::Sha1);
}

}  // namespace

void TChanceTally::Note(TReportPane& pane, QChar decimalSeparator) {
  if (!pane.ChanceP) return;
  const std::vector<double>& p = *pane.ChanceP;
  // An empty p list adds no report and no tests, but the line is still written with the current
  // totals.
  if (!p.empty() && m_seen.insert(KeyOf(p)).second) m_tests += static_cast<int>(p.size());
  const double expected = chance::kLevel * m_tests;
  // With no tests yet, the at-least-one chance is set to 0 without calling chance::Sidak.
  const double atLeastOne = m_tests > 0 ? chance::Sidak(chance::kLevel, m_tests) : 0;
  const QString line =
      m_scope == TScope::Session
          ? TText::tr(
                "Reports with a test against chance this session: %n (tests: %1); a fair "
                "history gives about %2 p below 0.05 among those tests (at least one: %3 %).",
                nullptr, Reports())
          : TText::tr(
                "Reports with a test against chance in this run: %n (tests: %1); a fair "
                "history gives about %2 p below 0.05 among those tests (at least one: %3 %).",
                nullptr, Reports());
  // The line shows the at-least-one chance as a whole percent, so 0.4013 shows as 40, while the
  // JSON keeps the fraction.
  pane.AddLine(line.arg(m_tests)
                   .arg(DecimalText(expected, 2, decimalSeparator))
                   .arg(std::lround(100 * atLeastOne)));
  pane.JsonKeys.insert(u"looked_at"_s, QJsonObject{{u"reports"_s, Reports()},
                                                   {u"tests"_s, m_tests},
                                                   {u"expected_below_0_05"_s, expected},
                                                   {u"chance_of_one_below_0_05"_s, atLeastOne}});
}
