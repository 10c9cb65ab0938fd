// The wheel panel's second pool (its row of controls, its field as the wheel's, the tickets
// played with its balls) and its history job: how the shown wheel's tickets would have done.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "engine/lottery/Lottery.h"
#include "engine/wheels/WheelLibrary.h"
#include "engine/wheels/WheelReport.h"
#include "gui/panels/PanelControls.h"
#include "gui/panels/advanced/PanelWheelMoney.h"
#include "gui/panels/advanced/PanelWheels.h"

using namespace Qt::StringLiterals;

iArray2D TShownWheel::PlayedTickets() const {
  if (PlayedCount(std::ssize(Wheel.Tickets), Second) > kMaxPlayedTickets) return Tickets();
  return PlaySecondPool(Tickets(), Second);
}

int TShownWheel::MainBalls() const {
  return Second.Chosen() && PlayedCount(std::ssize(Wheel.Tickets), Second) <= kMaxPlayedTickets
             ? Wheel.K
             : 0;
}

void TPanelWheel::MakeSecondPoolRow(int row) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  lbWheelSecond = MakeLabel(body, u"lbWheelSecond"_s, u"Second pool"_s);
  poleWheelSecond = MakeLineEdit(body, u"poleWheelSecond"_s);
  cbWheelSecondCycle = MakeCheckBox(body, u"cbWheelSecondCycle"_s, u"In turn"_s);
  grid->addWidget(lbWheelSecond, row, 0);
  grid->addWidget(poleWheelSecond, row, 1, 1, 2);
  grid->addWidget(cbWheelSecondCycle, row, 3);
}

void TPanelWheel::SetSecondPool(const TSecondPool& pool) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{lbWheelSecond, poleWheelSecond, cbWheelSecondCycle})
    control->setVisible(pool.Has());
}

bool TPanelWheel::TakeFieldSecond(const TPanelContext& context, TShownWheel& wheel) const {
  wheel.Pool = context.Lottery != nullptr ? context.Lottery->Second : TSecondPool{};
  TSecondChoiceRead read = ReadSecondChoice(
      poleWheelSecond->isHidden() ? QString() : poleWheelSecond->text(), wheel.Pool,
      cbWheelSecondCycle->isChecked() ? TSecondPlay::Cycle : TSecondPlay::Every);
  if (!read.Fault.isEmpty()) {
    context.Host->ShowMessage(read.Fault);
    return false;
  }
  wheel.Second = std::move(read.Choice);
  wheel.Money = ReadPanelMoney(context);
  return true;
}

TPaneJob TPanelWheel::HistoryJob(const TPanelContext& context) {
  const auto shown = Shown();
  if (!shown) {
    context.Host->ShowMessage(tr("No wheel to check: generate or load one first."));
    return {};
  }
  if (context.Lottery == nullptr || context.Lottery->NewTira <= context.Lottery->FirstTira) {
    context.Host->ShowMessage(tr("No draws to check the wheel on: open a draws file first."));
    return {};
  }
  if (const QString above = WheelNumbersAboveFault(shown->Numbers, context.Lottery->MaxBall);
      !above.isEmpty()) {
    context.Host->ShowMessage(above);
    return {};
  }
  // The second pool's balls as the field plays them now, and keno spots.
  auto played = std::make_shared<TShownWheel>(*shown);
  if (!TakeFieldSecond(context, *played)) return {};
  const TWheelHistoryRange range{seWheelFrom->value(), seWheelTo->value(), seWheelSpots->value()};
  if (const QString fault = WheelHistoryFault(*context.Lottery, shown->Wheel.K, range);
      !fault.isEmpty()) {
    context.Host->ShowMessage(fault);
    return {};
  }
  return [lottery = context.Lottery, played, range, separator = context.DecimalSeparator](
             THost&, TReportPane& pane) {
    const TWheelHistory history =
        WheelHistory(*lottery, played->PlayedTickets(), played->Wheel.K, played->Wheel.T, range);
    WriteWheelHistory(history, pane, separator);
    ShowPanelHistoryValue(played->Money, history, pane);
  };
}
