#include "gui/panels/advanced/PanelCalculators.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <array>

#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kPanelCalculatorControls = std::to_array<TControlDef>({
    {.Name = u"seCalculatorDraw", .Hint = QT_TRANSLATE_NOOP("Hints", "D: the balls drawn")},
    {.Name = u"seCalculatorLotto", .Hint = QT_TRANSLATE_NOOP("Hints", "L: the highest ball")},
    {.Name = u"seCalculatorBalls",
     .Hint = QT_TRANSLATE_NOOP("Hints", "B: the balls a combination matches")},
    {.Name = u"btnCalculatorToMartingale",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Win chance to the martingale"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Copy the chance of matching B balls, 1 in the number of "
                               "combinations, into the martingale planner's win chance")},
    {.Name = u"btnCalculatorOdds",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Odds of every prize tier"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Every prize tier of the open game, both pools: its count of "
                               "tickets and one in how many"),
     .Busy = true},
    {.Name = u"lbCalculatorSpots", .Caption = QT_TRANSLATE_NOOP("Captions", "Spots")},
    {.Name = u"seCalculatorSpots",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "k: the odds of a keno ticket of k spots; 0: a ticket of the "
                               "game's own balls"),
     .Busy = true},
});

}  // namespace

TControlTable TPanelCalculator::Controls() { return kPanelCalculatorControls; }

TPanelCalculator::TPanelCalculator(const QString& name, const QString& caption, QWidget* parent)
    : TAnalysisPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  seCalculatorDraw = MakeSpinEdit(body, u"seCalculatorDraw"_s, {5, 1, kCalculatorDrawMax, 2});
  seCalculatorLotto = MakeSpinEdit(body, u"seCalculatorLotto"_s, {36, 1, kCalculatorLottoMax, 2});
  seCalculatorBalls = MakeSpinEdit(body, u"seCalculatorBalls"_s, {5, 1, kCalculatorBallsMax, 2});
  lbNumbOfCombi = MakeLabel(body, u"lbNumbOfCombi"_s, u"Number of Combinations = "_s);
  lbNumbOfCombi->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(MakeLabel(body, u"lbCalculatorLottery"_s, u"Lottery"_s), 0, 0);
  grid->addWidget(seCalculatorDraw, 0, 1);
  grid->addWidget(MakeLabel(body, u"lbCalculatorFrom"_s, u"from"_s), 0, 2);
  grid->addWidget(seCalculatorLotto, 0, 3);
  grid->addWidget(MakeLabel(body, u"lbCalculatorNumbers"_s, u"Numbers"_s), 1, 0);
  grid->addWidget(seCalculatorBalls, 1, 1);
  grid->addWidget(lbNumbOfCombi, 2, 0, 1, 5);
  btnCalculatorToMartingale =
      MakeButton(body, u"btnCalculatorToMartingale"_s, u"Шанс в мартингейл"_s);
  grid->addWidget(btnCalculatorToMartingale, 3, 0, 1, 4, Qt::AlignLeft);
  btnCalculatorOdds = MakeButton(body, u"btnCalculatorOdds"_s, u"Шансы всех призов"_s);
  seCalculatorSpots = MakeSpinEdit(body, u"seCalculatorSpots"_s, {0, 0, kMaxSpots, 2});
  grid->addWidget(MakeLabel(body, u"lbCalculatorSpots"_s, u"Споты"_s), 4, 0);
  grid->addWidget(seCalculatorSpots, 4, 1);
  grid->addWidget(btnCalculatorOdds, 4, 2, 1, 3, Qt::AlignLeft);
  grid->setColumnStretch(4, 1);
  connect(btnCalculatorToMartingale, &QPushButton::clicked, this, [this] {
    if (const QString chance = MatchChanceText(Params()); !chance.isEmpty())
      Q_EMIT WinChanceChosen(chance);
  });
  for (QSpinBox* spin : {seCalculatorDraw, seCalculatorLotto, seCalculatorBalls})
    connect(spin, &QSpinBox::valueChanged, this, &TPanelCalculator::ShowCombinationsCalculator);
}

TCalculatorParams TPanelCalculator::Params() const {
  return {seCalculatorDraw->value(), seCalculatorLotto->value(), seCalculatorBalls->value(),
          QLocale().groupSeparator()};
}

QList<TPanelButton> TPanelCalculator::Buttons() {
  return {{btnCalculatorOdds, nullptr, [this](const TPanelContext& context) {
             return ReportJob(context.Lottery,
                              TOddsParams{seCalculatorSpots->value(), context.DecimalSeparator});
           }}};
}

void TPanelCalculator::ShowCombinationsCalculator() {
  lbNumbOfCombi->setText(CombinationsCalculatorText(Params()));
}

void TPanelCalculator::showEvent(QShowEvent* event) {
  TAnalysisPanel::showEvent(event);
  ShowCombinationsCalculator();
}

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kPanelDogonControls = std::to_array<TControlDef>({
    {.Name = u"editDogonStartStake", .Hint = QT_TRANSLATE_NOOP("Hints", "Start stake")},
    {.Name = u"editDogonNumStakes", .Hint = QT_TRANSLATE_NOOP("Hints", "Number of stakes")},
    {.Name = u"editDogonCost", .Hint = QT_TRANSLATE_NOOP("Hints", "Start cost")},
    {.Name = u"editDogonProfit", .Hint = QT_TRANSLATE_NOOP("Hints", "Profit")},
    {.Name = u"editDogonOdds",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Odds k: the payout factor of a winning stake")},
    {.Name = u"editDogonWinChance",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "A step's chance of winning: 0,02, 2 %, 1/45 (the calculator's "
                               "number of combinations N as 1/N); given, the money at risk "
                               "follows the table")},
    {.Name = u"seDogonSteps", .Hint = QT_TRANSLATE_NOOP("Hints", "Number of steps")},
});

}  // namespace

TControlTable TPanelDogon::Controls() { return kPanelDogonControls; }

TPanelDogon::TPanelDogon(const QString& name, const QString& caption, QWidget* parent)
    : TAnalysisPanel(name, caption, parent) {
  QWidget* body = Body();
  const TMartingaleParams defaults;
  struct TField {
    QLineEdit** Edit;
    const char16_t *Name, *Russian, *English;
    QString Default;
  };
  const TField fields[] = {
      {&editDogonStartStake, u"editDogonStartStake", u"Начальная ставка", u"Start stake",
       defaults.StartStake},
      {&editDogonNumStakes, u"editDogonNumStakes", u"Число ставок", u"Num stakes",
       defaults.NumStakes},
      {&editDogonCost, u"editDogonCost", u"Нач. затраты", u"Start cost", defaults.StartCost},
      {&editDogonProfit, u"editDogonProfit", u"Навар", u"Profit", defaults.Profit},
      {&editDogonOdds, u"editDogonOdds", u"Коэф. (Odds)", nullptr, defaults.Odds},
      {&editDogonWinChance, u"editDogonWinChance", u"Шанс выигрыша", u"Win chance",
       defaults.WinChance},
  };
  // One block per field, its labels over it: they wrap into rows on a narrow panel.
  QGridLayout* block = Grid();
  auto nextBlock = [&] {
    block->setRowMinimumHeight(1, fontMetrics().height());  // an English label or its room
    block = AddBlock();
  };
  for (const TField& field : fields) {
    const QString editName = QString::fromUtf16(field.Name);
    *field.Edit = MakeLineEdit(body, editName, field.Default);
    (*field.Edit)->setMaximumWidth(110);
    block->addWidget(MakeLabel(body, u"lb"_s + editName.mid(4), QString::fromUtf16(field.Russian)),
                     0, 0);
    if (field.English != nullptr)
      block->addWidget(
          MakeLabel(body, u"lb"_s + editName.mid(4) + u"En"_s, QString::fromUtf16(field.English)),
          1, 0);
    block->addWidget(*field.Edit, 2, 0);
    nextBlock();
  }
  seDogonSteps =
      MakeSpinEdit(body, u"seDogonSteps"_s,
                   {kMartingaleStepsDefault, kMartingaleStepsMin, kMartingaleStepsMax, 3});
  btnDogonStart = MakeButton(body, u"btnDogonStart"_s, u"GO!"_s);
  block->addWidget(MakeLabel(body, u"lbDogonSteps"_s, u"Шаги (Steps)"_s), 0, 0, 1, 2);
  block->addWidget(seDogonSteps, 2, 0);
  block->addWidget(btnDogonStart, 2, 1);
  block->setRowMinimumHeight(1, fontMetrics().height());
}

TMartingaleParams TPanelDogon::Params() const {
  TMartingaleParams params;
  params.StartStake = editDogonStartStake->text();
  params.NumStakes = editDogonNumStakes->text();
  params.StartCost = editDogonCost->text();
  params.Profit = editDogonProfit->text();
  params.Odds = editDogonOdds->text();
  params.WinChance = editDogonWinChance->text();
  params.Steps = seDogonSteps->value();
  return params;
}

namespace {

// The field's integer, the field rewritten in plain form.
int64_t ReadIntegerEdit(QLineEdit* edit) {
  const int64_t value = ReadIntegerText(edit->text());
  edit->setText(QString::number(value));
  return value;
}

}  // namespace

void TPanelDogon::BeforeJob(const TPanelContext&) {
  for (QLineEdit* edit : {editDogonStartStake, editDogonNumStakes, editDogonCost, editDogonProfit})
    ReadIntegerEdit(edit);
}

TPaneJob TPanelDogon::Job(const TPanelContext& context) const {
  return ReportJob(context.Lottery, Params());
}

QList<TPanelButton> TPanelDogon::Buttons() { return {{btnDogonStart, nullptr}}; }
