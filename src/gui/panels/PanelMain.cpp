/*
 * Builds the fixed-width main side panel, with every control at absolute coordinates instead of in
 * a layout. From top to bottom it holds the next-draw spin edit, the available-balls field with
 * its clear and all buttons and the pool choice, the forecast section, the survivor wheel and the
 * second-pool row. kControls, returned by Controls(), gives these controls' translated captions,
 * hints and busy flags by object name. The forecast and wheel controls are shown or hidden
 * together. The second-pool row also needs a game with a second pool, so SetSecondPool and
 * SetForecastControlsVisible both re-apply visibility from the stored flags. The getters copy the
 * control values into the forecast and wheel parameter structs.
 */
#include "gui/panels/PanelMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <array>

#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

// The parent is passed as the last constructor argument, so T must take (args..., parent): QLabel
// and QPushButton take a text first, QSpinBox takes only the parent.
template <typename T, typename... Args>
T* Make(QWidget* parent, const QString& name, Args&&... args) {
  T* widget = new T(std::forward<Args>(args)..., parent);
  widget->setObjectName(name);
  return widget;
}

// This local overload also positions the label. adjustSize sizes it to its text, since no layout
// does that here.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y) {
  QLabel* label = Make<QLabel>(parent, name, text);
  label->move(x, y);
  label->adjustSize();
  return label;
}

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"lbNextTira", .Caption = QT_TRANSLATE_NOOP("Captions", "Next Draw")},
    {.Name = u"lbNextTiraEng", .RussianOnly = true},
    {.Name = u"lbSharyEnable", .Caption = QT_TRANSLATE_NOOP("Captions", "Available numbers")},
    {.Name = u"Label98", .Caption = QT_TRANSLATE_NOOP("Captions", "FORECAST:")},
    {.Name = u"Label99", .RussianOnly = true},
    {.Name = u"Label103", .RussianOnly = true},
    {.Name = u"Label239", .Caption = QT_TRANSLATE_NOOP("Captions", "Forecasts number")},
    {.Name = u"Label240", .RussianOnly = true},
    {.Name = u"Label241", .Caption = QT_TRANSLATE_NOOP("Captions", "Auto choise")},
    {.Name = u"seNextTira",
     .Hint = QT_TRANSLATE_NOOP(
         "Hints", "The draw the reports and the forecast are for: only the draws before it count"),
     .Busy = true},
    {.Name = u"poleSharyEnable",
     .Hint = QT_TRANSLATE_NOOP("Hints", "The balls the forecast may use; empty: every ball"),
     .Busy = true},
    {.Name = u"btnSharyEnableClear",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Empty the list (every ball)"),
     .Busy = true},
    {.Name = u"btnSharyEnableAll", .Hint = QT_TRANSLATE_NOOP("Hints", "Every ball"), .Busy = true},
    {.Name = u"cbPool",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "The pool the reports read in a game of two: the main pool, or the "
                               "second pool as a game of its own"),
     .Busy = true},
    {.Name = u"btnPrognozNew",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Walk every combination through the ticked filters"),
     .Busy = true},
    {.Name = u"btnPrognozShow",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Show the last forecast again, with a new selection"),
     .Busy = true},
    {.Name = u"sePrognozNumCombiShow",
     .Hint = QT_TRANSLATE_NOOP("Hints", "M: how many combinations the automatic selection shows"),
     .Busy = true},
    {.Name = u"cbPrognozAuto",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Show only the automatic selection"),
     .Busy = true},
    {.Name = u"btnWheelSurvivors",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Wheel the survivors"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "The fewest tickets that hold t balls of whichever combination of "
                               "the last forecast is drawn")},
    {.Name = u"seSurvivorGuarantee",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "t: whichever survivor is drawn, some ticket holds t of its balls"),
     .Busy = true},
    {.Name = u"lbSurvivorGuarantee", .Caption = QT_TRANSLATE_NOOP("Captions", "Guarantee t")},
    {.Name = u"lbSecondBalls", .Caption = QT_TRANSLATE_NOOP("Captions", "Second pool")},
    {.Name = u"poleSecondBalls",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "The second pool's balls to play with the combinations, e.g. "
                               "\"4 9 17\"; empty: none"),
     .Busy = true},
    {.Name = u"cbSecondCycle",
     .Caption = QT_TRANSLATE_NOOP("Captions", "In turn"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "The combinations take the second-pool balls in turn; unchecked: "
                               "every combination with each of them"),
     .Busy = true},
    {.Name = u"lbSurvivorSeconds", .Caption = QT_TRANSLATE_NOOP("Captions", "Seconds")},
    {.Name = u"seSurvivorSeconds",
     .Hint = QT_TRANSLATE_NOOP("Hints", "The time the wheel may take, its check included"),
     .Busy = true},
});

}  // namespace

TControlTable TPanelMain::Controls() { return kControls; }

// The width is fixed because every control below is placed at absolute coordinates that assume it.
TPanelMain::TPanelMain(QWidget* parent) : QFrame(parent) {
  setObjectName(u"PanelMain"_s);
  setFrameShape(QFrame::StyledPanel);
  setFixedWidth(kPanelMainWidth);
  // Buttons as wide as their texts need; each control to the right of the one before.
  auto place = [](QWidget* widget, int x, int y, int height) {
    widget->setGeometry(x, y, widget->sizeHint().width(), height);
    return x + widget->width();
  };

  lbNextTira = MakeLabel(this, u"lbNextTira"_s, u"Next Draw"_s, 16, 12);
  lbNextTiraEng = MakeLabel(this, u"lbNextTiraEng"_s, u"Next Draw"_s, 16, 28);
  seNextTira = Make<QSpinBox>(this, u"seNextTira"_s);
  seNextTira->setGeometry(96, 14, 90, 24);
  seNextTira->setRange(1, 1);
  seNextTira->setKeyboardTracking(false);

  lbSharyEnable = MakeLabel(this, u"lbSharyEnable"_s, u"Available numbers"_s, 16, 52);
  poleSharyEnable = Make<QLineEdit>(this, u"poleSharyEnable"_s);
  poleSharyEnable->setGeometry(16, 70, 297, 24);
  btnSharyEnableClear = Make<QPushButton>(this, u"btnSharyEnableClear"_s, u"X"_s);
  btnSharyEnableAll = Make<QPushButton>(this, u"btnSharyEnableAll"_s, u"All"_s);
  // Example: buttons 30 and 40 wide put X at 16 to 46 and All at 50 to 90, so pool is 102 and the
  // combo gets 313-102 = 211, ending at the same x as the field above it.
  const int pool =
      place(btnSharyEnableAll, place(btnSharyEnableClear, 16, 98, 24) + 4, 98, 24) + 12;
  cbPool = Make<QComboBox>(this, u"cbPool"_s);
  cbPool->setGeometry(pool, 98, 313 - pool, 24);
  // The choices are filled before hiding; the combo stays hidden until SetTwoPools(true).
  ShowPoolChoices();
  cbPool->hide();

  Bevel83 = Make<QFrame>(this, u"Bevel83"_s);
  Bevel83->setFrameShape(QFrame::HLine);
  Bevel83->setGeometry(8, 130, 313, 4);
  Label98 = MakeLabel(this, u"Label98"_s, u"FORECAST:"_s, 16, 140);
  // The Russian words over the buttons (Label99, Label103) and the English under Label239 are
  // glosses the Russian window alone shows.
  Label99 = MakeLabel(this, u"Label99"_s, u"Новый"_s, 16, 160);
  btnPrognozNew = Make<QPushButton>(this, u"btnPrognozNew"_s, u"New"_s);
  btnPrognozShow = Make<QPushButton>(this, u"btnPrognozShow"_s, u"Show"_s);
  // show is the right edge of New plus 8, so Label103 sits over the Show button. count, after Show
  // plus 10, lines up Label239, Label240 and the spin edit in one column.
  const int show = place(btnPrognozNew, 16, 176, 26) + 8;
  Label103 = MakeLabel(this, u"Label103"_s, u"Показать"_s, show, 160);
  const int count = place(btnPrognozShow, show, 176, 26) + 10;
  Label239 = MakeLabel(this, u"Label239"_s, u"Forecasts number"_s, count, 160);
  Label240 = MakeLabel(this, u"Label240"_s, u"Forecasts number"_s, count, 174);
  sePrognozNumCombiShow =
      MakeSpinEdit(this, u"sePrognozNumCombiShow"_s,
                   {kNumCombiShowDefault, kNumCombiShowMin, kNumCombiShowMax, 3});
  sePrognozNumCombiShow->setGeometry(count, 192, 70, 24);
  cbPrognozAuto = Make<QCheckBox>(this, u"cbPrognozAuto"_s);
  cbPrognozAuto->setGeometry(16, 214, 20, 20);
  Label241 = MakeLabel(this, u"Label241"_s, u"Auto choise"_s, 40, 216);
  // The builders run before SetForecastControlsVisible, which needs every forecast and second-pool
  // control to exist. It also records m_forecastShown as false.
  BuildSurvivorWheel();
  BuildSecondPool();
  SetForecastControlsVisible(false);
}

// Under the survivors' wheel, the label in a slot that holds its caption in either language.
void TPanelMain::BuildSecondPool() {
  lbSecondBalls = MakeLabel(this, u"lbSecondBalls"_s, u"Second pool"_s, 16, 318);
  poleSecondBalls = Make<QLineEdit>(this, u"poleSecondBalls"_s);
  poleSecondBalls->setGeometry(96, 314, 120, 24);
  cbSecondCycle = Make<QCheckBox>(this, u"cbSecondCycle"_s, u"In turn"_s);
  cbSecondCycle->setGeometry(224, 316, 100, 20);
}

// Visibility is re-applied from the stored forecast state, so the second-pool row appears or
// disappears at once.
void TPanelMain::SetSecondPool(const TSecondPool& pool) {
  m_secondPool = pool.Has();
  SetForecastControlsVisible(m_forecastShown);
}

// Under the forecast: the button, then t and the seconds, each label in a slot that holds
// its caption in either language.
void TPanelMain::BuildSurvivorWheel() {
  btnWheelSurvivors = Make<QPushButton>(this, u"btnWheelSurvivors"_s, u"Wheel the survivors"_s);
  btnWheelSurvivors->setGeometry(16, 244, 160, 26);
  // Stays disabled until SetForecastShown(true).
  btnWheelSurvivors->setEnabled(false);
  lbSurvivorGuarantee = MakeLabel(this, u"lbSurvivorGuarantee"_s, u"Guarantee t"_s, 16, 282);
  seSurvivorGuarantee = MakeSpinEdit(this, u"seSurvivorGuarantee"_s,
                                     {kDefaultWheelGuarantee, 1, kMaxSurvivorBalls, 1});
  seSurvivorGuarantee->setGeometry(96, 278, 80, 24);
  lbSurvivorSeconds = MakeLabel(this, u"lbSurvivorSeconds"_s, u"Seconds"_s, 186, 282);
  seSurvivorSeconds = MakeSpinEdit(this, u"seSurvivorSeconds"_s, {60, 1, 3600, 4});
  seSurvivorSeconds->setGeometry(238, 278, 80, 24);
}

// currentIndex is -1 while the combo is empty (the first call), so max picks the main pool. The
// blocker keeps clear() and the refill from emitting index changes.
void TPanelMain::ShowPoolChoices() {
  const QSignalBlocker quiet(cbPool);
  const int chosen = std::max(0, cbPool->currentIndex());
  cbPool->clear();
  cbPool->addItems({tr("Main pool"), tr("Second pool")});
  cbPool->setCurrentIndex(chosen);
}

// On a language change, the items are rebuilt with tr in the new language and the chosen index is
// kept.
void TPanelMain::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) ShowPoolChoices();
  QFrame::changeEvent(event);
}

// With a single pool, the choice goes back to the main pool before the combo is hidden.
void TPanelMain::SetTwoPools(bool two) {
  if (!two) cbPool->setCurrentIndex(0);
  cbPool->setVisible(two);
}

// isHidden checks only the combo's own flag, so the answer does not depend on whether the panel
// itself is on screen.
TPool TPanelMain::Pool() const {
  return !cbPool->isHidden() && cbPool->currentIndex() == 1 ? TPool::Second : TPool::Main;
}

// This only enables the wheel button; it does not change m_forecastShown or any visibility.
void TPanelMain::SetForecastShown(bool shown) { btnWheelSurvivors->setEnabled(shown); }

// Only T and Seconds are set; any other fields keep their defaults.
TSurvivorWheelParams TPanelMain::SurvivorWheelParams() const {
  TSurvivorWheelParams params;
  params.T = seSurvivorGuarantee->value();
  params.Seconds = seSurvivorSeconds->value();
  return params;
}

// QRect::bottom is top plus height minus 1, hence the +1. Example: a control at y 314 that is 24
// high ends at 337, giving 338+8 = 346. Hidden children are skipped, so the height shrinks with
// the forecast section.
int TPanelMain::NeededHeight() const {
  int lowest = 0;
  for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!control->isHidden()) lowest = std::max(lowest, control->geometry().bottom() + 1);
  return lowest + 8;
}

// The second list is the survivor wheel. The second-pool row is left out because its visibility
// also depends on m_secondPool.
QList<QWidget*> TPanelMain::ForecastControls() const {
  return QList<QWidget*>{
             Label98,  Label99,       Label103,       Label239,      Label240,
             Label241, btnPrognozNew, btnPrognozShow, cbPrognozAuto, sePrognozNumCombiShow,
             Bevel83} +
         QList<QWidget*>{btnWheelSurvivors, lbSurvivorGuarantee, seSurvivorGuarantee,
                         lbSurvivorSeconds, seSurvivorSeconds};
}

// A forecast control is shown only when visible is true and ShownInLanguage accepts it. The
// second-pool row also needs m_secondPool.
void TPanelMain::SetForecastControlsVisible(bool visible) {
  m_forecastShown = visible;
  for (QWidget* control : ForecastControls())
    control->setVisible(visible && ShownInLanguage(*control));
  for (QWidget* control :
       std::initializer_list<QWidget*>{lbSecondBalls, poleSecondBalls, cbSecondCycle})
    control->setVisible(visible && m_secondPool);
}

// SecondBalls stays empty for a game without a second pool, even if the field holds text. An
// unchecked cbSecondCycle means Every.
void TPanelMain::FillForecastParams(TForecastParams& params) const {
  params.NextTira = seNextTira->value();
  params.AvailableBalls = poleSharyEnable->text();
  params.NumCombiShow = sePrognozNumCombiShow->value();
  params.AutoOnly = cbPrognozAuto->isChecked();
  params.SecondBalls = m_secondPool ? poleSecondBalls->text() : QString();
  params.SecondPlay = cbSecondCycle->isChecked() ? TSecondPlay::Cycle : TSecondPlay::Every;
}
