/*
 * Makes the random pool panel and its job. The range size, pool size and keno spots are read when
 * the job is made, and PoolParams fills the rest from the panel context. ReportJob then writes the
 * pool's report. When the analysed game is the open one and the window keeps the shown sets, the
 * job afterwards notes the pool's tickets there, handing over PoolTickets as a function that
 * rebuilds them from the same parameters, seed included, rather than a ready list.
 */
#include "gui/panels/forecast/PanelRandomPool.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <array>

#include "engine/base/Combinatorics.h"
#include "engine/base/Random.h"
#include "engine/lottery/Spots.h"
#include "engine/tools/Pool.h"
#include "gui/panels/PanelControls.h"
#include "gui/panels/ShownSets.h"

using namespace Qt::StringLiterals;

// Only the fields every pool report shares come from the context; Spots and Seed are left as
// TPoolParams makes them, for the caller to set, as Job does.
TPoolParams PoolParams(const TPanelContext& context, int rangeSize, int poolSize,
                       TPoolReportKind kind) {
  TPoolParams params;
  params.NextTira = context.NextTira;
  params.RangeSize = rangeSize;
  params.PoolSize = poolSize;
  params.AvailableBalls = context.AvailableBalls;
  params.DecimalSeparator = context.DecimalSeparator;
  params.Kind = kind;
  return params;
}

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"lbRNGRangeSize", .Caption = QT_TRANSLATE_NOOP("Captions", "Range Size")},
    {.Name = u"lbRNGPoolSize", .Caption = QT_TRANSLATE_NOOP("Captions", "Pool Size")},
    {.Name = u"lbRNGRussian", .Caption = QT_TRANSLATE_NOOP("Captions", "Random Number Generator")},
    {.Name = u"lbRNGEnglish", .RussianOnly = true},
    {.Name = u"lbRNGSpots", .Caption = QT_TRANSLATE_NOOP("Captions", "Keno spots")},
    {.Name = u"seRNGRangeSize",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Balls in each range of the pool"),
     .Busy = true},
    {.Name = u"seRNGPoolSize",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Ranges in the pool"),
     .Busy = true},
    {.Name = u"seRNGSpots",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Keno: tickets of this many balls, their hits beside what chance "
                               "gives; 0: ranges of the range size"),
     .Busy = true},
    {.Name = u"btnRandomNumberGenerator", .Busy = true},
});

// The pool's tickets: every ticket of the game each range holds (a keno range is one ticket),
// main balls ascending and then the second pool's.
iArray2D PoolTickets(const TLottery& lottery, const TPoolParams& params) {
  iArray2D tickets;
  // A pool that cannot be made gives no tickets.
  const std::optional<TmyPool> pool = MakePool(lottery, params);
  if (!pool) return tickets;
  for (const TRandomRange& range : pool->Ranges) {
    iArray main = range.Range, second = range.Second;
    // Sorted copies, so each ticket's balls come ascending whatever order the range holds them in.
    std::ranges::sort(main);
    std::ranges::sort(second);
    // With spots the whole range is one keno ticket; else each combination of a draw's balls is
    // one, so a range of 7 balls in a game of 5 drawn gives 21 tickets.
    const iArray2D mains =
        params.Spots > 0 ? iArray2D{main} : AllCombinations(main, lottery.BallsInDraw);
    // One empty second part when there is no second pool, so the loop below still yields each main
    // ticket once.
    const iArray2D seconds = lottery.Second.Has()
                                 ? AllCombinations(second, lottery.Second.BallsInDraw)
                                 : iArray2D{iArray()};
    // Each main part with each second part: 21 mains and 3 seconds give 63 tickets, the second
    // pool's balls appended after the main ones.
    for (const iArray& m : mains)
      for (const iArray& s : seconds) {
        tickets.push_back(m);
        tickets.back().insert(tickets.back().end(), s.begin(), s.end());
      }
  }
  return tickets;
}

}  // namespace

TControlTable TPanelRandomNumberGenerator::Controls() { return kControls; }

TPanelRandomNumberGenerator::TPanelRandomNumberGenerator(const QString& name,
                                                         const QString& caption, QWidget* parent)
    : TAnalysisPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  seRNGRangeSize =
      MakeSpinEdit(body, u"seRNGRangeSize"_s, {kRangeSizeDefault, kRangeSizeMin, kRangeSizeMax, 2});
  seRNGPoolSize =
      MakeSpinEdit(body, u"seRNGPoolSize"_s, {kPoolSizeDefault, kPoolSizeMin, kPoolSizeMax, 4});
  seRNGSpots = MakeSpinEdit(body, u"seRNGSpots"_s, {0, 0, kMaxSpots, 2});
  seRNGSpots->setSpecialValueText(u"—"_s);  // tickets of the range size
  btnRandomNumberGenerator = MakeButton(body, u"btnRandomNumberGenerator"_s, u"Go!"_s);
  grid->addWidget(MakeLabel(body, u"lbRNGRangeSize"_s, u"Range Size"_s), 0, 0);
  grid->addWidget(seRNGRangeSize, 0, 1);
  grid->addWidget(MakeLabel(body, u"lbRNGPoolSize"_s, u"Pool Size"_s), 1, 0);
  grid->addWidget(seRNGPoolSize, 1, 1);
  grid->addWidget(MakeLabel(body, u"lbRNGRussian"_s, u"Random Number Generator"_s), 2, 0);
  grid->addWidget(MakeLabel(body, u"lbRNGEnglish"_s, u"Random Number Generator"_s), 3, 0);
  grid->addWidget(btnRandomNumberGenerator, 3, 1);
  grid->setColumnStretch(2, 1);
  // Keno spots in a block of their own, beside the sizes where it fits, else under them.
  QGridLayout* spots = AddBlock();
  spots->addWidget(MakeLabel(body, u"lbRNGSpots"_s, u"Keno spots"_s), 0, 0);
  spots->addWidget(seRNGSpots, 0, 1);
}

TPaneJob TPanelRandomNumberGenerator::Job(const TPanelContext& context) const {
  TPoolParams params = PoolParams(context, seRNGRangeSize->value(), seRNGPoolSize->value());
  params.Spots = seRNGSpots->value();
  // The spots are checked against the analysed game only when there is one; a refusal is said and
  // an empty job returned, so nothing runs.
  if (context.Analysed != nullptr)
    if (const QString outside = SpotsOutsideMessage(params.Spots, *context.Analysed);
        !outside.isEmpty()) {
      context.Host->ShowMessage(outside);
      return {};
    }
  // The pool's seed taken now (the fixed one, else the clock's), so that the pool shown can be
  // made again for My tickets; noted when it is of the open game (not its second pool apart).
  params.Seed = TRandomUse().Seed();
  TPaneJob report = ReportJob(context.Analysed, params, ReadPanelMoney(context));
  // No note when there are no shown sets or the analysed game is not the open one: the plain
  // report is then the whole job.
  if (context.Shown == nullptr || context.Analysed != context.Lottery) return report;
  return [report = std::move(report), lottery = context.Lottery, params, sets = context.Shown](
             THost& host, TReportPane& pane) {
    report(host, pane);
    if (!host.Progress(0, 0)) return;  // stopped: no pool was shown
    // The count of main balls in each ticket, given only when tickets join a main and a second
    // part; keno tickets and single-pool games give 0.
    const int mainBalls = lottery->Second.Has() && params.Spots == 0 ? lottery->BallsInDraw : 0;
    // No note when ReportTickets gives nothing; else its count goes with the function that
    // rebuilds the tickets.
    if (const std::optional<TShownTickets> shown = ReportTickets(*lottery, params))
      sets->Note(
          *lottery, shown->Count, [&] { return PoolTickets(*lottery, params); }, mainBalls);
  };
}

QList<TPanelButton> TPanelRandomNumberGenerator::Buttons() {
  return {{btnRandomNumberGenerator, nullptr}};
}
