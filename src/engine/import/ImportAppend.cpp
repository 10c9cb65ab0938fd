#include <QCoreApplication>
#include <algorithm>
#include <bitset>
#include <span>

#include "engine/base/Language.h"
#include "engine/import/ImportResults.h"
#include "engine/lottery/Lottery.h"
#include "engine/lottery/SecondPool.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Import)
};

using TBallSet = std::bitset<kMaxBallLimit + 1>;

TBallSet BallSet(std::span<const int32_t> balls) {
  TBallSet set;
  for (const int32_t ball : balls)
    if (ball >= 0 && ball <= kMaxBallLimit) set.set(static_cast<size_t>(ball));
  return set;
}

// The same balls in each pool, whatever their order (a history keeps its balls as drawn); the
// main pool alone (its first mainBalls balls, or all when 0) when mainOnly.
bool SameBalls(const iArray& draw, const iArray& historyRow, int mainBalls, bool mainOnly = false) {
  if (draw.size() != historyRow.size()) return false;
  const std::span<const int32_t> a = std::span(draw).subspan(1),
                                 b = std::span(historyRow).subspan(1);
  const size_t main = mainBalls > 0 ? static_cast<size_t>(mainBalls) : a.size();
  return BallSet(a.first(main)) == BallSet(b.first(main)) &&
         (mainOnly || BallSet(a.subspan(main)) == BallSet(b.subspan(main)));
}

// A draw's balls, each pool sorted: "1 7 8", or "18 30 40 48 52 + 9" with a second pool.
QString BallsText(const iArray& draw, int mainBalls) {
  const iArray sorted = OrderedDraws({draw}, mainBalls).front();
  QStringList parts;
  for (size_t i = 1; i < sorted.size(); ++i) {
    if (mainBalls > 0 && i == static_cast<size_t>(mainBalls) + 1) parts.push_back(u"+"_s);
    parts.push_back(QString::number(sorted[i]));
  }
  return parts.join(u' ');
}

QString DrawPlace(const TImport& import, size_t index) {
  return (import.Table.Format == TTableFormat::Json ? TText::tr("record %1") : TText::tr("line %1"))
      .arg(import.Places[index]);
}

// How many of the file's draws up to `at` disagree with the history when draw `at` is its last
// one (counted up to `enough`).
int64_t Disagreements(const iArray2D& history, const TImport& import, size_t at, int64_t enough) {
  const iArray2D& draws = import.Draws;
  const int64_t shift = history.back().front() - draws[at].front();
  const int64_t first = history.front().front();
  int64_t count = 0;
  for (size_t i = at + 1; i-- > 0 && count < enough;) {
    const int64_t number = draws[i].front() + shift;
    if (number < first) break;
    count +=
        SameBalls(draws[i], history[static_cast<size_t>(number - first)], import.MainBalls, true)
            ? 0
            : 1;
  }
  return count;
}

// Places a file without draw numbers: its draw that is the history's last one, when exactly
// one such draw agrees with the history before it (or, when none does, the one that disagrees
// least, so that the report names where).
bool PlaceUnnumbered(const iArray2D& history, const TImport& import, TAppendPlan& plan) {
  constexpr size_t kMostPlaces = 16;
  const iArray& last = history.back();
  std::vector<size_t> places;
  for (size_t i = 0; i < import.Draws.size(); ++i)
    if (SameBalls(import.Draws[i], last, import.MainBalls, true)) places.push_back(i);
  if (places.empty() || places.size() > kMostPlaces) {
    plan.Fault = places.empty() ? TText::tr(
                                      "The file has no draw numbers, and none of its draws is the "
                                      "history's last one (draw %1: %2): give the number of its "
                                      "oldest draw.")
                                      .arg(last.front())
                                      .arg(BallsText(last, import.MainBalls))
                                : TText::tr(
                                      "The file has no draw numbers, and the history's last draw "
                                      "(draw %1) is in it %2 times: give the number of its oldest "
                                      "draw.")
                                      .arg(last.front())
                                      .arg(places.size());
    return false;
  }
  std::vector<size_t> agreeing;
  size_t best = places.front();
  int64_t fewest = std::numeric_limits<int64_t>::max();
  for (const size_t at : places) {
    const int64_t count = Disagreements(history, import, at, fewest);
    if (count == 0) agreeing.push_back(at);
    if (count < fewest) {
      fewest = count;
      best = at;
    }
  }
  if (agreeing.size() > 1) {
    plan.Fault = TText::tr(
                     "The file has no draw numbers, and its draws fit the history with "
                     "its last draw at %1 and at %2 alike: give the number of its oldest "
                     "draw.")
                     .arg(DrawPlace(import, agreeing[0]), DrawPlace(import, agreeing[1]));
    return false;
  }
  plan.Renumber = last.front() - import.Draws[best].front();
  return true;
}

// Places a file without draw numbers by the date the history keeps for its last draw, when
// exactly one of the file's draws has it: a result corrected since is then named as a
// disagreement, where by its balls alone the file could not be placed at all.
bool PlaceByDate(const iArray2D& history, const TImport& import, const TDrawDates& dates,
                 TAppendPlan& plan) {
  const auto known = dates.find(history.back().front());
  if (known == dates.end()) return false;
  const auto at = std::ranges::find(import.Dates, known->second);
  if (at == import.Dates.end() ||
      std::find(at + 1, import.Dates.end(), known->second) != import.Dates.end())
    return false;
  plan.Renumber =
      history.back().front() - import.Draws[static_cast<size_t>(at - import.Dates.begin())].front();
  return true;
}

// Every draw the file and the history share, compared; the first new draw found.
void CompareOverlap(const iArray2D& history, const TImport& import, TAppendPlan& plan) {
  const int64_t first = history.front().front(), last = history.back().front();
  int64_t disagreements = 0;
  plan.From = import.Draws.size();
  for (size_t i = 0; i < import.Draws.size(); ++i) {
    const iArray& draw = import.Draws[i];
    const int64_t number = draw.front() + plan.Renumber;
    if (number > last) {
      plan.From = i;
      break;
    }
    if (number < first) continue;
    ++plan.Overlap;
    const iArray& old = history[static_cast<size_t>(number - first)];
    if (SameBalls(draw, old, import.MainBalls)) continue;
    if (++disagreements <= kMaxListedProblems)
      plan.Problems.push_back(
          {TImportProblem::BadRow,
           TText::tr("draw %1: the file has %2, the history %3 (a corrected result, or "
                     "another lottery?)")
               .arg(number)
               .arg(BallsText(draw, import.MainBalls), BallsText(old, import.MainBalls))});
  }
  if (disagreements > kMaxListedProblems)
    plan.Problems.push_back(
        {TImportProblem::BadRow,
         TText::tr("… and %1 more.").arg(CountText(disagreements - kMaxListedProblems))});
  // Without numbers of its own the file's draws sit where their order puts them: one that
  // disagrees may mean a draw missing from the file, and then the new ones would be misnumbered.
  if (disagreements > 0 && !import.OwnNumbers)
    plan.Fault = TText::tr(
                     "The file has no draw numbers of its own, and %1 of its draws "
                     "disagree with the history where the two meet: a draw missing from "
                     "the file would number every new draw wrongly, so nothing is written.")
                     .arg(CountText(disagreements));
}

// The new draws must follow the history's last draw (or, for a new file, one another).
void CheckGaps(const TImport& import, int64_t last, TAppendPlan& plan) {
  int64_t previous = last;
  for (size_t i = plan.From; i < plan.From + static_cast<size_t>(plan.NewCount); ++i) {
    const int64_t number = import.Draws[i].front() + plan.Renumber;
    if (previous >= 0 && number != previous + 1) {
      plan.Problems.push_back(
          {TImportProblem::Sequence,
           // Without numbers of its own a file has no gap but the rows skipped.
           !import.OwnNumbers
               ? TText::tr("%1 follows draw %2: the rows between are not imported, and a "
                           "file without draw numbers keeps their places, so the draws would "
                           "not follow one another (mend those rows)")
                     .arg(DrawPlace(import, i))
                     .arg(previous)
           : i == plan.From && last >= 0
               ? TText::tr("the history ends at draw %1 and the file's new draws start at %2: "
                           "draws %3 … %4 are missing")
                     .arg(last)
                     .arg(number)
                     .arg(last + 1)
                     .arg(number - 1)
               : TText::tr("%1 follows draw %2: the rows between are not imported, so the draws "
                           "would not follow one another (mend those rows, or read no draw "
                           "numbers)")
                     .arg(DrawPlace(import, i))
                     .arg(previous)});
      return;
    }
    previous = number;
  }
}

}  // namespace

iArray2D TAppendPlan::NewDraws(const TImport& import) const {
  iArray2D draws;
  for (size_t i = From; i < From + static_cast<size_t>(NewCount); ++i) {
    draws.push_back(import.Draws[i]);
    draws.back().front() = static_cast<int32_t>(draws.back().front() + Renumber);
  }
  return draws;
}

TAppendPlan PlanAppend(const iArray2D& history, const TImport& import, const TDrawDates& dates) {
  TAppendPlan plan;
  if (import.Draws.empty()) return plan;
  if (!history.empty()) {
    if (!import.Numbered && !PlaceByDate(history, import, dates, plan) &&
        !PlaceUnnumbered(history, import, plan))
      return plan;
    CompareOverlap(history, import, plan);
  }
  plan.NewCount = static_cast<int64_t>(import.Draws.size() - plan.From);
  CheckGaps(import, history.empty() ? -1 : history.back().front(), plan);
  const int64_t total = static_cast<int64_t>(history.size()) + plan.NewCount;
  if (plan.Fault.isEmpty() && plan.NewCount > 0 && total > kMaxDrawRows)
    plan.Fault = TText::tr(
                     "The draws file would hold %1 draws, more than %2, the most this "
                     "program reads: nothing is written.")
                     .arg(CountText(total), CountText(kMaxDrawRows));
  if (plan.Fault.isEmpty() && plan.NewCount > 0 &&
      import.Draws.back().front() + plan.Renumber > kMaxDrawNumber)
    plan.Fault = TText::tr("The draws would be numbered past %1.").arg(CountText(kMaxDrawNumber));
  return plan;
}

const iArray2D& FileHistory(const TLottery& lottery, iArray2D& joined) {
  if (!lottery.Second.Has()) return lottery.Tirazhi;
  joined = FileRows(lottery);
  return joined;
}

bool CanWrite(const TImport& import, const TAppendPlan& plan) {
  auto has = [&](TImportProblem::TKind kind) {
    return std::any_of(plan.Problems.begin(), plan.Problems.end(),
                       [&](const TImportProblem& p) { return p.Kind == kind; });
  };
  return import.Writable() && plan.Fault.isEmpty() && !has(TImportProblem::Sequence) &&
         (import.SkipBad || !has(TImportProblem::BadRow));
}

TDrawDates ImportedDates(const TImport& import, const TAppendPlan& plan) {
  TDrawDates dates;
  const size_t end = std::min(import.Dates.size(), plan.From + static_cast<size_t>(plan.NewCount));
  for (size_t i = 0; i < end; ++i)
    if (const int64_t draw = import.Draws[i].front() + plan.Renumber;
        import.Dates[i].isValid() && draw >= 1)
      dates.emplace(static_cast<int32_t>(draw), import.Dates[i]);
  return dates;
}

iArray2D WithNewDraws(iArray2D history, TImport&& import, const TAppendPlan& plan) {
  history.reserve(history.size() + static_cast<size_t>(plan.NewCount));
  for (size_t i = plan.From; i < plan.From + static_cast<size_t>(plan.NewCount); ++i) {
    history.push_back(std::move(import.Draws[i]));
    history.back().front() = static_cast<int32_t>(history.back().front() + plan.Renumber);
  }
  import.Draws = {};
  return history;
}

QStringList AppendReport(const TAppendPlan& plan, const iArray2D& history) {
  QStringList lines;
  for (const TImportProblem& problem : plan.Problems) lines << u"  "_s + problem.Text;
  if (!plan.Fault.isEmpty()) return lines << plan.Fault;
  if (!history.empty())
    lines << TText::tr("After the history's last draw (%1): %2 new draws, %3 already there.")
                 .arg(history.back().front())
                 .arg(CountText(plan.NewCount))
                 .arg(CountText(plan.Overlap));
  return lines;
}
