#include "gui/panels/advanced/PanelWheels.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <array>
#include <chrono>

#include "engine/base/Combinatorics.h"
#include "engine/base/NumberList.h"
#include "engine/lottery/Lottery.h"
#include "engine/lottery/Spots.h"
#include "engine/wheels/WheelGenerate.h"
#include "engine/wheels/WheelGuarantee.h"
#include "engine/wheels/WheelKeys.h"
#include "engine/wheels/WheelLibrary.h"
#include "engine/wheels/WheelReport.h"
#include "engine/wheels/WheelSecondPrizes.h"
#include "gui/panels/PanelControls.h"
#include "gui/panels/ShownSets.h"
#include "gui/panels/advanced/PanelWheelMoney.h"

using namespace Qt::StringLiterals;

namespace {

// The open lottery's largest ball (0: none open), above which no number may be chosen.
int MaxBall(const TPanelContext& context) {
  return context.Lottery != nullptr ? context.Lottery->MaxBall : 0;
}

// Whether the job goes on: the Cancel button not pressed (the bar left as it is).
bool GoOn(THost& host) { return host.Progress(0, 0); }

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"lbWheelNumbers", .Caption = QT_TRANSLATE_NOOP("Captions", "Chosen numbers")},
    {.Name = u"poleWheelNumbers",
     .Hint = QT_TRANSLATE_NOOP(
         "Hints", "The v numbers the wheel plays, e.g. \"1 .. 20\"; empty: the available balls")},
    {.Name = u"lbWheelKeys", .Caption = QT_TRANSLATE_NOOP("Captions", "Key numbers")},
    {.Name = u"poleWheelKeys",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Numbers on every ticket, among the chosen ones, e.g. \"7 19\"; "
                               "the guarantee then holds for the draws holding them all")},
    {.Name = u"lbWheelAlso", .Caption = QT_TRANSLATE_NOOP("Captions", "Also guarantee")},
    {.Name = u"poleWheelAlso",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Other guarantees the wheel must hold as well, e.g. \"4 if 6\" "
                               "or \"2 if 3, 4 if 6\"; empty: none")},
    {.Name = u"cbWheelBalanced",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Balanced"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Each chosen number on about as many tickets as the others (the "
                               "generator's wheel)")},
    {.Name = u"lbWheelSecond", .Caption = QT_TRANSLATE_NOOP("Captions", "Second pool")},
    {.Name = u"poleWheelSecond",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "The second pool's balls to play with the tickets, e.g. \"4 9 "
                               "17\"; empty: none")},
    {.Name = u"cbWheelSecondCycle",
     .Caption = QT_TRANSLATE_NOOP("Captions", "In turn"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "The tickets take the second-pool balls in turn; unchecked: every "
                               "ticket with each of them")},
    {.Name = u"lbWheelTicket", .Caption = QT_TRANSLATE_NOOP("Captions", "Ticket size")},
    {.Name = u"seWheelTicket", .Hint = QT_TRANSLATE_NOOP("Hints", "k: the numbers of each ticket")},
    {.Name = u"lbWheelGuarantee", .Caption = QT_TRANSLATE_NOOP("Captions", "Guarantee t")},
    {.Name = u"seWheelGuarantee",
     .Hint = QT_TRANSLATE_NOOP("Hints", "t: the matches some ticket is sure to hold")},
    {.Name = u"lbWheelCondition", .Caption = QT_TRANSLATE_NOOP("Captions", "if m drawn")},
    {.Name = u"seWheelCondition",
     .Hint =
         QT_TRANSLATE_NOOP("Hints", "m: when this many drawn balls are among the chosen numbers")},
    {.Name = u"lbWheelSeconds", .Caption = QT_TRANSLATE_NOOP("Captions", "Seconds")},
    {.Name = u"seWheelSeconds",
     .Hint = QT_TRANSLATE_NOOP("Hints", "The time the generator may take")},
    {.Name = u"lbWheelFrom", .Caption = QT_TRANSLATE_NOOP("Captions", "History from draw")},
    {.Name = u"seWheelFrom",
     .Hint = QT_TRANSLATE_NOOP("Hints", "The first draw of the history; 0: 100 draws back")},
    {.Name = u"lbWheelTo", .Caption = QT_TRANSLATE_NOOP("Captions", "to draw")},
    {.Name = u"seWheelTo",
     .Hint = QT_TRANSLATE_NOOP("Hints", "The last draw of the history; 0: the last draw")},
    {.Name = u"lbWheelSpots", .Caption = QT_TRANSLATE_NOOP("Captions", "Spots")},
    {.Name = u"seWheelSpots",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Keno: the tickets are of this many spots, their hits in the "
                               "history beside what chance gives; 0: none")},
    {.Name = u"btnWheelGenerate",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Generate"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "The library's wheel when there is one; pressed again, the "
                               "smallest wheel the generator proves in the time")},
    {.Name = u"btnWheelVerify",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Verify"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Check the shown wheel for the guarantee of the fields")},
    {.Name = u"btnWheelLoad",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Load…"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "A wheel file: one ticket per line, positions or numbers")},
    {.Name = u"btnWheelSave",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Save…"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "The shown wheel as a text file of positions")},
    {.Name = u"btnWheelHistory",
     .Caption = QT_TRANSLATE_NOOP("Captions", "History"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "How the wheel's tickets would have done in past draws")},
});

}  // namespace

TControlTable TPanelWheel::Controls() { return kControls; }

TPanelWheel::TPanelWheel(const QString& name, const QString& caption, QWidget* parent)
    : TAnalysisPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  poleWheelNumbers = MakeLineEdit(body, u"poleWheelNumbers"_s);
  poleWheelKeys = MakeLineEdit(body, u"poleWheelKeys"_s);
  poleWheelAlso = MakeLineEdit(body, u"poleWheelAlso"_s);
  cbWheelBalanced = MakeCheckBox(body, u"cbWheelBalanced"_s, u"Balanced"_s);
  seWheelTicket = MakeSpinEdit(body, u"seWheelTicket"_s, {6, 1, kMaxWheelNumbers - 1, 2});
  seWheelGuarantee = MakeSpinEdit(body, u"seWheelGuarantee"_s, {3, 1, kMaxWheelNumbers - 1, 2});
  seWheelCondition = MakeSpinEdit(body, u"seWheelCondition"_s, {3, 1, kMaxWheelNumbers, 2});
  seWheelSeconds = MakeSpinEdit(body, u"seWheelSeconds"_s, {60, 1, 3600, 4});
  seWheelFrom = MakeSpinEdit(body, u"seWheelFrom"_s, {0, 0, kMaxDrawNumber, 9});
  seWheelTo = MakeSpinEdit(body, u"seWheelTo"_s, {0, 0, kMaxDrawNumber, 9});
  seWheelSpots = MakeSpinEdit(body, u"seWheelSpots"_s, {0, 0, kMaxSpots, 2});
  seWheelSpots->setSpecialValueText(u"—"_s);
  btnWheelGenerate = MakeButton(body, u"btnWheelGenerate"_s, u"Generate"_s);
  btnWheelVerify = MakeButton(body, u"btnWheelVerify"_s, u"Verify"_s);
  btnWheelLoad = MakeButton(body, u"btnWheelLoad"_s, u"Load…"_s);
  btnWheelSave = MakeButton(body, u"btnWheelSave"_s, u"Save…"_s);
  btnWheelHistory = MakeButton(body, u"btnWheelHistory"_s, u"History"_s);
  grid->addWidget(MakeLabel(body, u"lbWheelNumbers"_s, u"Chosen numbers"_s), 0, 0);
  grid->addWidget(poleWheelNumbers, 0, 1, 1, 3);
  grid->addWidget(MakeLabel(body, u"lbWheelKeys"_s, u"Key numbers"_s), 1, 0);
  grid->addWidget(poleWheelKeys, 1, 1, 1, 3);
  grid->addWidget(MakeLabel(body, u"lbWheelAlso"_s, u"Also guarantee"_s), 2, 0);
  grid->addWidget(poleWheelAlso, 2, 1, 1, 3);
  const std::pair<QLabel*, QSpinBox*> sizes[] = {
      {MakeLabel(body, u"lbWheelTicket"_s, u"Ticket size"_s), seWheelTicket},
      {MakeLabel(body, u"lbWheelGuarantee"_s, u"Guarantee t"_s), seWheelGuarantee},
      {MakeLabel(body, u"lbWheelCondition"_s, u"if m drawn"_s), seWheelCondition},
      {MakeLabel(body, u"lbWheelSeconds"_s, u"Seconds"_s), seWheelSeconds},
      {MakeLabel(body, u"lbWheelFrom"_s, u"History from draw"_s), seWheelFrom},
      {MakeLabel(body, u"lbWheelTo"_s, u"to draw"_s), seWheelTo},
      {MakeLabel(body, u"lbWheelSpots"_s, u"Spots"_s), seWheelSpots}};
  for (int i = 0; i < std::ssize(sizes); ++i) {
    grid->addWidget(sizes[i].first, 3 + i / 2, (i % 2) * 2);
    grid->addWidget(sizes[i].second, 3 + i / 2, (i % 2) * 2 + 1);
  }
  grid->addWidget(cbWheelBalanced, 6, 2, 1, 2);
  MakeSecondPoolRow(7);
  SetSecondPool({});
  // The buttons in a block of their own, beside the fields where it fits, else under them.
  QGridLayout* buttons = AddBlock();
  int i = 0;
  for (QPushButton* button :
       {btnWheelGenerate, btnWheelVerify, btnWheelLoad, btnWheelSave, btnWheelHistory}) {
    buttons->addWidget(button, i / 3, i % 3);
    ++i;
  }
  connect(seWheelTicket, &QSpinBox::valueChanged, this, [this] { m_ticketChosen = true; });
}

void TPanelWheel::BeforeJob(const TPanelContext& context) {
  {
    const std::lock_guard lock(m_mutex);
    m_sets = context.Shown;
    m_game = context.Lottery != nullptr ? GameOf(*context.Lottery) : TLottery();
  }
  if (context.Lottery == nullptr || context.Lottery->MaxBall <= 0) return;
  if (poleWheelNumbers->text().trimmed().isEmpty()) {
    QString field;
    const iArray balls = AvailableBalls(context.AvailableBalls, context.Lottery->MaxBall, &field);
    poleWheelNumbers->setText(context.AvailableBalls.trimmed().isEmpty()
                                  ? u"1 .. %1"_s.arg(context.Lottery->MaxBall)
                                  : NumbersToText(0, balls).simplified());
    poleWheelNumbers->setCursorPosition(0);
  }
  if (!m_ticketChosen && context.Lottery->BallsInDraw > 0) {
    const QSignalBlocker quiet(seWheelTicket);
    seWheelTicket->setValue(context.Lottery->BallsInDraw);
  }
}

int TPanelWheel::DrawnBalls(const TPanelContext& context, int ticket) {
  return context.Lottery != nullptr && context.Lottery->BallsInDraw > 0
             ? context.Lottery->BallsInDraw
             : ticket;
}

bool TPanelWheel::TakeFieldKeys(const TPanelContext& context, TShownWheel& wheel) const {
  const TWheelKeys keys =
      ParseWheelKeys(poleWheelKeys->text(), wheel.Numbers, wheel.Wheel.K, wheel.Wheel.M);
  const QString fault = keys.Fault.isEmpty() ? KeysMissingFault(wheel.Wheel, keys) : keys.Fault;
  if (!fault.isEmpty()) {
    context.Host->ShowMessage(fault);
    return false;
  }
  wheel.Keys = keys.Positions;
  return true;
}

bool TPanelWheel::TakeFieldAlso(const TPanelContext& context, TShownWheel& wheel) const {
  wheel.Also.clear();
  const QString field = poleWheelAlso->text();
  if (field.trimmed().isEmpty()) return true;
  TWheelGuarantees read = ParseWheelGuarantees(field);
  QString fault = read.Fault;
  for (const auto& [t, m] : read.List)
    if (fault.isEmpty()) fault = WheelShapeFault(wheel.Wheel.V, wheel.Wheel.K, t, m);
  if (!fault.isEmpty()) {
    context.Host->ShowMessage(fault);
    return false;
  }
  wheel.Also = std::move(read.List);
  return true;
}

std::shared_ptr<const TShownWheel> TPanelWheel::Shown() const {
  const std::lock_guard lock(m_mutex);
  return m_shown;
}

void TPanelWheel::Keep(std::shared_ptr<const TShownWheel> wheel) {
  const std::lock_guard lock(m_mutex);
  if (m_sets != nullptr)
    m_sets->Note(
        m_game, PlayedCount(std::ssize(wheel->Wheel.Tickets), wheel->Second),
        [&wheel] { return wheel->PlayedTickets(); }, wheel->MainBalls());
  m_shown = std::move(wheel);
}

QList<TPanelButton> TPanelWheel::Buttons() {
  const auto job = [this](TPaneJob (TPanelWheel::*make)(const TPanelContext&)) {
    return [this, make](const TPanelContext& context) { return (this->*make)(context); };
  };
  return {{btnWheelGenerate, nullptr, job(&TPanelWheel::GenerateJob), false, true},
          {btnWheelVerify, nullptr, job(&TPanelWheel::VerifyJob)},
          {btnWheelLoad, nullptr, job(&TPanelWheel::LoadJob)},
          {btnWheelSave, nullptr,
           [this](const TPanelContext& context) {
             Save(*context.Host, context.DrawsPath);
             return TPaneJob();
           }},
          {btnWheelHistory, nullptr, job(&TPanelWheel::HistoryJob)}};
}

TPaneJob TPanelWheel::ShowJob(std::shared_ptr<TShownWheel> wheel, const QString& origin,
                              int drawn) {
  return [this, wheel = std::move(wheel), origin, drawn](THost& host, TReportPane& pane) {
    const TWheelCheck check =
        VerifyWithKeys(wheel->Wheel, wheel->Keys, 0,
                       [&host](int64_t done, int64_t total) { return host.Progress(done, total); });
    if (check.Cancelled) return;
    TWheelShown shown{&wheel->Wheel,
                      wheel->Numbers,
                      check,
                      PrizeTable(
                          wheel->Wheel, drawn, 0, [&host] { return GoOn(host); }, wheel->Keys,
                          PanelWheelPays(wheel->Money, wheel->Wheel)),
                      origin,
                      false,
                      wheel->Keys};
    shown.Also = VerifyAlsoWithKeys(
        wheel->Wheel, wheel->Also, wheel->Keys,
        [&host](int64_t done, int64_t total) { return host.Progress(done, total); });
    if (!shown.Also.empty() && shown.Also.back().second.Cancelled) return;
    shown.Second = wheel->Second;
    shown.SecondPrizes = SecondPrizeTable(
        wheel->Wheel, wheel->Second, wheel->Pool, drawn, [&host] { return GoOn(host); },
        wheel->Keys);
    WriteWheelReport(shown, host.DecimalSeparator(), pane);
    ShowPanelWheelMoney(wheel->Money, shown, pane);
    Keep(wheel);
  };
}

TPaneJob TPanelWheel::GenerateJob(const TPanelContext& context) {
  const TWheelRequest request =
      WheelRequest(poleWheelNumbers->text(), seWheelTicket->value(), seWheelGuarantee->value(),
                   seWheelCondition->value(), MaxBall(context));
  const TWheelKeys keys =
      request.Fault.isEmpty()
          ? ParseWheelKeys(poleWheelKeys->text(), request.Numbers, request.K, request.M)
          : TWheelKeys{};
  if (const QString fault = request.Fault.isEmpty() ? keys.Fault : request.Fault;
      !fault.isEmpty()) {
    context.Host->ShowMessage(fault);
    return {};
  }
  TShownWheel asked{TWheel{request.V(), request.K, request.T, request.M, {}}, request.Numbers,
                    false, keys.Positions};
  if (!TakeFieldAlso(context, asked) || !TakeFieldSecond(context, asked)) return {};
  // With keys, the library's wheel and the generator's are those of the other numbers (of the
  // first guarantee the keys alone do not hold); with other guarantees or balance asked, the
  // library's wheel is only where the search starts.
  std::vector<TWheelGuarantee> guarantees = {{request.T, request.M}};
  guarantees.insert(guarantees.end(), asked.Also.begin(), asked.Also.end());
  TWheelGenerateParams params = OthersParams(request.V(), request.K, guarantees, keys.Positions);
  const bool plain = asked.Also.empty() && !cbWheelBalanced->isChecked();
  std::optional<TWheel> library =
      params.T > 0 ? LibraryWheel(params.V, params.K, params.T, params.M) : std::nullopt;
  const int drawn = DrawnBalls(context, request.K);
  const auto before = Shown();
  const bool libraryShown = before && before->FromLibrary && before->Numbers == request.Numbers &&
                            before->Keys == keys.Positions && before->Wheel.K == request.K &&
                            before->Wheel.T == request.T && before->Wheel.M == request.M &&
                            before->Second == asked.Second;
  // The library's wheel first; the next press searches for a smaller one, starting from it,
  // unless it is as small as the bound: then no smaller one exists, and none is looked for.
  const bool minimal = library && std::ssize(library->Tickets) ==
                                      WheelLowerBound(params.V, params.K, params.T, params.M);
  if (minimal && libraryShown && plain) {
    context.Host->ShowMessage(
        tr("This wheel is proven minimal: no wheel of this shape has fewer "
           "tickets, so there is nothing to search for."));
    return {};
  }
  if (library && !libraryShown && plain) {
    auto shown = std::make_shared<TShownWheel>(asked);
    shown->Wheel = AddKeys(*library, keys.Positions, request.T, request.M);
    shown->FromLibrary = true;
    return ShowJob(std::move(shown),
                   minimal ? tr("From the library of wheels.")
                           : tr("From the library of wheels. Press Generate again to search for "
                                "a smaller one, starting from this one."),
                   drawn);
  }
  params.Seconds = seWheelSeconds->value();
  params.Start = std::move(library);
  params.Balanced = cbWheelBalanced->isChecked();
  QString fault =
      params.T > 0 ? WheelGenerateFault(params.V, params.K, params.T, params.M) : QString();
  for (const auto& [t, m] : params.Also)
    if (fault.isEmpty()) fault = WheelGenerateFault(params.V, params.K, t, m);
  if (!fault.isEmpty()) {
    context.Host->ShowMessage(fault);
    return {};
  }
  return SearchJob(params, asked, drawn);
}

TPaneJob TPanelWheel::SearchJob(const TWheelGenerateParams& params, const TShownWheel& asked,
                                int drawn) {
  const QString none =
      tr("No wheel was proved within %1 s: give the generator more time.").arg(params.Seconds);
  return [this, params, asked, drawn, none](THost& host, TReportPane& pane) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<TWheelGuarantee> guarantees = {{asked.Wheel.T, asked.Wheel.M}};
    guarantees.insert(guarantees.end(), asked.Also.begin(), asked.Also.end());
    TWheelGenerateResult result = GenerateWithKeys(
        params, asked.Keys, guarantees,
        [&host](int64_t done, int64_t total) { return host.Progress(done, total); });
    // The proved wheel, else one whose verification the budget or Cancel stopped (shown
    // without a claim, so that Verify may prove it).
    const std::optional<TWheel>& found = result.Wheel ? result.Wheel : result.Unproved;
    if (!found) {
      host.ShowMessage(none);
      return;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const QString origin = GeneratedOrigin(seconds, result.Cancelled,
                                           result.FromStart ? std::ssize(params.Start->Tickets) : 0,
                                           host.DecimalSeparator());
    auto wheel = std::make_shared<TShownWheel>(asked);
    wheel->Wheel = *found;
    // The prize table within the budget's rest, until Cancel.
    const auto deadline =
        start + std::chrono::milliseconds(static_cast<int64_t>(params.Seconds * 1000));
    TWheelShown shown{
        &wheel->Wheel,
        wheel->Numbers,
        result.Check,
        PrizeTable(
            wheel->Wheel, drawn, 0,
            [&host, deadline] { return GoOn(host) && std::chrono::steady_clock::now() < deadline; },
            wheel->Keys, PanelWheelPays(wheel->Money, wheel->Wheel)),
        origin,
        result.Cancelled,
        wheel->Keys};
    shown.Also = result.AlsoChecks;
    shown.Second = wheel->Second;
    shown.SecondPrizes = SecondPrizeTable(
        wheel->Wheel, wheel->Second, wheel->Pool, drawn,
        [&host, deadline] { return GoOn(host) && std::chrono::steady_clock::now() < deadline; },
        wheel->Keys);
    WriteWheelReport(shown, host.DecimalSeparator(), pane);
    ShowPanelWheelMoney(wheel->Money, shown, pane);
    Keep(wheel);
  };
}

TPaneJob TPanelWheel::VerifyJob(const TPanelContext& context) {
  const auto shown = Shown();
  if (!shown) {
    context.Host->ShowMessage(tr("No wheel to verify: generate or load one first."));
    return {};
  }
  // The shown wheel against the guarantee and the keys the fields ask for now.
  auto wheel = std::make_shared<TShownWheel>(*shown);
  wheel->Wheel.T = seWheelGuarantee->value();
  wheel->Wheel.M = std::max(seWheelCondition->value(), wheel->Wheel.T);
  if (const QString fault =
          WheelShapeFault(wheel->Wheel.V, wheel->Wheel.K, wheel->Wheel.T, wheel->Wheel.M);
      !fault.isEmpty()) {
    context.Host->ShowMessage(fault);
    return {};
  }
  if (!TakeFieldKeys(context, *wheel) || !TakeFieldAlso(context, *wheel) ||
      !TakeFieldSecond(context, *wheel))
    return {};
  return ShowJob(wheel, {}, DrawnBalls(context, wheel->Wheel.K));
}
