/*
 * Sorts every ball into hot, warm or cold by how many of the draws before a given draw hold it, in
 * a long and a short window derived from MaxBall and BallsInDraw. It also builds WinCodes and
 * gathers the balls of a run of draws. THotWarmColdWindow counts both windows once in its
 * constructor; each StepBack then adds and removes single draws and reclassifies only their balls.
 * DistinctBalls and Wins share one stamp array for dropping repeated balls, so neither may run
 * while the other's result is still being read. RunInTable clips every run of draws to the
 * numbered range of the table.
 */
#include "engine/stats/HotWarmCold.h"

#include <algorithm>
#include <limits>

#include "engine/base/Combinatorics.h"

using namespace Qt::StringLiterals;

namespace {

// A ball is hot from this many draws of the long window on (with one in the short window);
// at most kColdLongMax draws of the long window and none of the short one make it cold.
constexpr int kHotLongMin = 6;
constexpr int kColdLongMax = 5;

// The draws of the run newest, newest − 1, ..., newest − count + 1 that lie in the table,
// as the range [oldest, newest] (empty when oldest > newest).
struct TDrawRun {
  // Oldest above Newest, so a default run makes every loop over it empty.
  int64_t Oldest = 1;
  int64_t Newest = 0;
};

// Assumes consecutive numbering from the first row's number. For draws 1..100, newest 10 and count
// 38 it gives [max(-27, 1), min(10, 100)] = [1, 10].
TDrawRun RunInTable(const TLottery& lottery, int64_t newest, int64_t count) {
  if (count <= 0 || lottery.Tirazhi.empty() || lottery.Tirazhi.front().empty()) return {};
  const int64_t first = lottery.Tirazhi.front()[0];
  const int64_t last = first + static_cast<int64_t>(lottery.Tirazhi.size()) - 1;
  return {std::max(newest - count + 1, first), std::min(newest, last)};
}

}  // namespace

int HotWindow(int ballsInDraw, int maxBall) {
  if (ballsInDraw <= 0 || maxBall <= 0) return 0;
  // For 6 of 45 this is 10 × 45 / 6 = 75.
  return static_cast<int>(RoundHalfEven(10.0 * maxBall / ballsInDraw));
}

// 75 / 2 = 37.5 rounds to even, giving 38; HotShortWindow takes 7.5 to 8.
int HotLongWindow(int hotWindow) { return static_cast<int>(RoundHalfEven(hotWindow / 2.0)); }

int HotShortWindow(int hotWindow) { return static_cast<int>(RoundHalfEven(hotWindow / 10.0)); }

// ---------------------------------------------------------------------------------------

THotWarmColdWindow::THotWarmColdWindow(const TLottery& lottery, int draw)
    : m_lottery(lottery), m_draw(draw) {
  const int p = HotWindow(lottery.BallsInDraw, lottery.MaxBall);
  m_long = HotLongWindow(p);
  m_short = HotShortWindow(p);
  // Index 0 stays unused so that a ball indexes its own slot; a negative MaxBall gives size 1 and
  // no balls.
  const size_t size = static_cast<size_t>(std::max(lottery.MaxBall, 0)) + 1;
  m_longCounts.assign(size, 0);
  m_shortCounts.assign(size, 0);
  m_classes.assign(size, Cold);
  m_seen.assign(size, 0);
  // Every ball starts Cold, matching m_classes, so Reclassify only moves balls between the totals
  // and their sum stays MaxBall.
  m_totals = {0, 0, static_cast<int>(size) - 1};

  // Only the draws of the windows that lie in the table are visited.
  const TDrawRun longRun = RunInTable(lottery, m_draw - 1, m_long);
  // Both windows end at the draw just before m_draw; for draw 100 and L = 38 they cover 62..99.
  for (int64_t d = longRun.Oldest; d <= longRun.Newest; ++d) AddDraw(d, m_longCounts.data(), 1);
  const TDrawRun shortRun = RunInTable(lottery, m_draw - 1, m_short);
  for (int64_t d = shortRun.Oldest; d <= shortRun.Newest; ++d) AddDraw(d, m_shortCounts.data(), 1);
  for (int ball = 1; ball < static_cast<int>(size); ++ball) Reclassify(ball);
}

// Long 7 with short 0 is Warm, and so is long 3 with short 1; Hot and Cold each need both counts
// to agree.
int THotWarmColdWindow::ClassOfCounts(int longCount, int shortCount) {
  if (longCount >= kHotLongMin && shortCount >= 1) return Hot;
  if (longCount <= kColdLongMax && shortCount == 0) return Cold;
  return Warm;
}

const iArray& THotWarmColdWindow::DistinctBalls(int64_t draw) {
  m_rowBalls.clear();
  const std::span<const int32_t> balls = m_lottery.DrawBallsView(draw);
  if (balls.empty()) return m_rowBalls;
  // At the stamp limit every mark is cleared before counting restarts, so the stamp never
  // overflows and an old mark can't match a new stamp.
  if (m_stamp == std::numeric_limits<int>::max()) {
    std::fill(m_seen.begin(), m_seen.end(), 0);
    m_stamp = 0;
  }
  ++m_stamp;
  for (int32_t ball : balls) {
    // Skipping out-of-range balls here keeps the array accesses in AddDraw and Reclassify inside
    // 0..MaxBall.
    if (ball < 1 || ball > m_lottery.MaxBall) continue;
    int32_t& seen = At(m_seen, ball);
    if (seen == m_stamp) continue;
    seen = m_stamp;
    m_rowBalls.push_back(ball);
  }
  return m_rowBalls;
}

// Reads the shared m_rowBalls scratch, which the next DistinctBalls call overwrites. A draw
// outside the table yields no balls and changes nothing.
void THotWarmColdWindow::AddDraw(int64_t draw, int32_t* counts, int delta) {
  for (int32_t ball : DistinctBalls(draw)) counts[ball] += delta;
}

void THotWarmColdWindow::Reclassify(int ball) {
  const size_t b = static_cast<size_t>(ball);
  const int now = ClassOfCounts(m_longCounts[b], m_shortCounts[b]);
  // Totals change only when the class does, so calling this twice for one ball is harmless.
  if (now == m_classes[b]) return;
  --At(m_totals, m_classes[b]);
  ++At(m_totals, now);
  m_classes[b] = now;
}

void THotWarmColdWindow::StepBack() {
  // The newest draw of both windows (Draw − 1) leaves; the draw just below each window enters.
  const int64_t leaving = m_draw - 1;
  --m_draw;
  // From draw 100 with L = 38 the window 62..99 becomes 61..98: 99 leaves and 99 − 38 = 61 enters.
  // A zero window is left alone.
  if (m_long > 0) {
    AddDraw(leaving, m_longCounts.data(), -1);
    AddDraw(leaving - m_long, m_longCounts.data(), 1);
  }
  if (m_short > 0) {
    AddDraw(leaving, m_shortCounts.data(), -1);
    AddDraw(leaving - m_short, m_shortCounts.data(), 1);
  }
  // Only the balls of the three draws that moved can have changed class.
  for (const int64_t d : {leaving, leaving - m_long, leaving - m_short})
    for (int32_t ball : DistinctBalls(d)) Reclassify(ball);
}

int THotWarmColdWindow::ClassOf(int ball) const {
  if (ball < 1 || ball >= static_cast<int>(m_classes.size())) return -1;
  return At(m_classes, ball);
}

THotWarmCold THotWarmColdWindow::Classes() const {
  THotWarmCold result;
  for (size_t ball = 1; ball < m_classes.size(); ++ball) {
    iArray& target = m_classes[ball] == Hot    ? result.Hot
                     : m_classes[ball] == Warm ? result.Warm
                                               : result.Cold;
    target.push_back(static_cast<int32_t>(ball));
  }
  return result;
}

// A ball repeated in the list counts once. Out-of-range numbers are dropped before m_seen is
// touched.
std::array<int, 3> THotWarmColdWindow::Wins(std::span<const int32_t> balls) {
  std::array<int, 3> wins{};
  if (m_stamp == std::numeric_limits<int>::max()) {
    std::fill(m_seen.begin(), m_seen.end(), 0);
    m_stamp = 0;
  }
  ++m_stamp;
  for (int32_t ball : balls) {
    const int cls = ClassOf(ball);
    if (cls < 0) continue;
    int32_t& seen = At(m_seen, ball);
    if (seen == m_stamp) continue;
    seen = m_stamp;
    ++At(wins, cls);
  }
  return wins;
}

std::array<int, 3> THotWarmColdWindow::WinsOfDraw(int64_t draw) {
  return Wins(m_lottery.DrawBallsView(draw));
}

// ---------------------------------------------------------------------------------------

THotWarmCold ClassifyHotWarmCold(const TLottery& lottery, int draw) {
  return THotWarmColdWindow(lottery, draw).Classes();
}

// A draw counts once however often it lists the ball.
int CountDrawsWithBall(const TLottery& lottery, int ball, int newest, int count) {
  const TDrawRun run = RunInTable(lottery, newest, count);
  int found = 0;
  for (int64_t d = run.Oldest; d <= run.Newest; ++d) {
    const std::span<const int32_t> balls = lottery.DrawBallsView(d);
    if (std::find(balls.begin(), balls.end(), ball) != balls.end()) ++found;
  }
  return found;
}

TWinCode WinCodeOf(const iArray& zone1, const iArray& zone2, const iArray& zone3,
                   const iArray& values) {
  if (values.empty()) return {};
  TWinCode code;
  // Each entry of `values` is counted per occurrence, so duplicates count twice. For zones
  // {1,2,3}, {4,5}, {6} and values {1,4,5,9} the code is {1,2,0}.
  for (const iArray* zone : {&zone1, &zone2, &zone3}) {
    int count = 0;
    for (int32_t v : values)
      if (std::find(zone->begin(), zone->end(), v) != zone->end()) ++count;
    // A count above 9 does not fit one digit and becomes the undefined digit -1.
    code.push_back(count > 9 ? -1 : count);
  }
  return code;
}

int WinCodeToNumber(const TWinCode& code) {
  if (code.size() < 3) return -1;
  for (size_t i = 0; i < 3; ++i)
    if (code[i] < 0 || code[i] > 9) return -1;
  return 100 * code[0] + 10 * code[1] + code[2];
}

TWinCode WinCodeFromNumber(int number) {
  if (number < 0) return {-1, -1, -1};
  // For 1203 this gives {12, 0, 3}; the loop turns 12 into -1, so WinCodeText shows "x03".
  TWinCode code = {number / 100, (number % 100) / 10, number % 10};
  for (int32_t& digit : code)
    if (digit > 9) digit = -1;
  return code;
}

QString WinCodeText(const TWinCode& code) {
  if (code.size() < 3) return u"xxx"_s;
  QString text;
  for (size_t i = 0; i < 3; ++i)
    text +=
        (code[i] >= 0 && code[i] <= 9) ? QChar(static_cast<char16_t>(u'0' + code[i])) : QChar(u'x');
  return text;
}

iArray BallsOfDraws(const TLottery& lottery, int newest, int count, bool distinct) {
  iArray balls;
  const TDrawRun run = RunInTable(lottery, newest, count);
  // Newest draw first, each row in its stored order, unless `distinct` sorts the balls.
  for (int64_t d = run.Newest; d >= run.Oldest; --d) {
    const std::span<const int32_t> row = lottery.DrawBallsView(d);
    balls.insert(balls.end(), row.begin(), row.end());
  }
  if (distinct) {
    std::sort(balls.begin(), balls.end());
    balls.erase(std::unique(balls.begin(), balls.end()), balls.end());
  }
  return balls;
}
