#include "gui/panels/advanced/PanelCalculators.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <array>

#include "engine/base/AtomicWrite.h"
#include "engine/base/Language.h"
#include "gui/panels/ControlDefaults.h"
#include "gui/panels/PanelControls.h"
#include "gui/work/WidgetHost.h"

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
                               "tickets and one in how many; with the prize table, the expected "
                               "value of a ticket and the jackpot at which it turns positive"),
     .Busy = true},
    {.Name = u"lbCalculatorSpots", .Caption = QT_TRANSLATE_NOOP("Captions", "Spots")},
    {.Name = u"seCalculatorSpots",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "k: the odds of a keno ticket of k spots; 0: a ticket of the "
                               "game's own balls"),
     .Busy = true},
    {.Name = u"lbPrizePrice", .Caption = QT_TRANSLATE_NOOP("Captions", "Price")},
    {.Name = u"editPrizePrice", .Hint = QT_TRANSLATE_NOOP("Hints", "The price of one ticket")},
    {.Name = u"lbPrizeCurrency", .Caption = QT_TRANSLATE_NOOP("Captions", "Currency")},
    {.Name = u"editPrizeCurrency",
     .Hint = QT_TRANSLATE_NOOP("Hints", "The currency of the amounts (CAD, EUR); may be empty")},
    {.Name = u"lbPrizeJackpot", .Caption = QT_TRANSLATE_NOOP("Captions", "Jackpot")},
    {.Name = u"editPrizeJackpot",
     .Hint = QT_TRANSLATE_NOOP("Hints", "The jackpot the expected value is taken at")},
    {.Name = u"gridPrizeTable",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "A tier's prize: an amount (10), jackpot, or a share of the prize "
                               "pool (6 %) with the estimate of what it pays; empty: nothing")},
    {.Name = u"btnPrizeStart",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Start a prize table"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "A new table of the game's match classes, no prizes yet")},
    {.Name = u"btnPrizeSave",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Save prize table"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Write the table beside the draws file, NAME.prizes.json")},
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
      MakeButton(body, u"btnCalculatorToMartingale"_s, u"Win chance to the martingale"_s);
  grid->addWidget(btnCalculatorToMartingale, 3, 0, 1, 4, Qt::AlignLeft);
  btnCalculatorOdds = MakeButton(body, u"btnCalculatorOdds"_s, u"Odds of every prize tier"_s);
  seCalculatorSpots = MakeSpinEdit(body, u"seCalculatorSpots"_s, {0, 0, kMaxSpots, 2});
  grid->addWidget(MakeLabel(body, u"lbCalculatorSpots"_s, u"Spots"_s), 4, 0);
  grid->addWidget(seCalculatorSpots, 4, 1);
  grid->addWidget(btnCalculatorOdds, 4, 2, 1, 3, Qt::AlignLeft);
  grid->setColumnStretch(4, 1);
  connect(btnCalculatorToMartingale, &QPushButton::clicked, this, [this] {
    if (const QString chance = MatchChanceText(Params()); !chance.isEmpty())
      Q_EMIT WinChanceChosen(chance);
  });
  for (QSpinBox* spin : {seCalculatorDraw, seCalculatorLotto, seCalculatorBalls})
    connect(spin, &QSpinBox::valueChanged, this, &TPanelCalculator::ShowCombinationsCalculator);
  BuildPrizeBlock();
}

void TPanelCalculator::BuildPrizeBlock() {
  QWidget* body = Body();
  QGridLayout* block = AddBlock();
  lbPrizeTable = MakeLabel(body, u"lbPrizeTable"_s, QString());
  lbPrizeTable->setWordWrap(true);
  lbPrizeTable->setTextInteractionFlags(Qt::TextSelectableByMouse);
  editPrizePrice = MakeLineEdit(body, u"editPrizePrice"_s);
  editPrizeCurrency = MakeLineEdit(body, u"editPrizeCurrency"_s);
  editPrizeJackpot = MakeLineEdit(body, u"editPrizeJackpot"_s);
  for (QLineEdit* edit : {editPrizePrice, editPrizeCurrency, editPrizeJackpot})
    edit->setMaximumWidth(110);
  gridPrizeTable = MakeGrid(body, u"gridPrizeTable"_s, 3, 2, 6);
  SetPrizeGridHeaders(*gridPrizeTable);
  gridPrizeTable->setMinimumWidth(300);
  btnPrizeStart = MakeButton(body, u"btnPrizeStart"_s, u"Start a prize table"_s);
  btnPrizeSave = MakeButton(body, u"btnPrizeSave"_s, u"Save prize table"_s);
  block->addWidget(lbPrizeTable, 0, 0, 1, 6);
  const std::array<std::pair<const char16_t*, QLineEdit*>, 3> fields = {
      {{u"lbPrizePrice", editPrizePrice},
       {u"lbPrizeCurrency", editPrizeCurrency},
       {u"lbPrizeJackpot", editPrizeJackpot}}};
  for (int i = 0; i < 3; ++i) {
    block->addWidget(MakeLabel(body, QString::fromUtf16(fields[i].first), QString()), 1, 2 * i);
    block->addWidget(fields[i].second, 1, 2 * i + 1);
  }
  block->addWidget(gridPrizeTable, 2, 0, 1, 6);
  block->addWidget(btnPrizeStart, 3, 0, 1, 3, Qt::AlignLeft);
  block->addWidget(btnPrizeSave, 3, 3, 1, 3, Qt::AlignRight);
  ShowPrizeState();
}

TPrizeFields TPanelCalculator::PrizeFields() const {
  return {editPrizePrice, editPrizeCurrency, editPrizeJackpot, gridPrizeTable};
}

void TPanelCalculator::ShowPrizes(bool blank) {
  ShowPrizeTable(PrizeFields(), *m_prizes, m_game, WindowDecimalSeparator(), blank);
}

QString TPanelCalculator::PrizesPath() const {
  return m_drawsPath.isEmpty() ? QString() : PrizesPathFor(m_drawsPath);
}

void TPanelCalculator::SetLottery(const TLottery& lottery) {
  // The game of the calculator follows the open one (its main pool), 5 of 36 with none open.
  const bool open = lottery.IsValid();
  FollowDefault(*seCalculatorDraw, QString::number(open ? lottery.BallsInDraw : 5));
  FollowDefault(*seCalculatorLotto, QString::number(open ? lottery.MaxBall : 36));
  FollowDefault(*seCalculatorBalls, QString::number(open ? lottery.BallsInDraw : 5));
  ShowCombinationsCalculator();
  m_game = GameOf(lottery);
  m_drawsPath = lottery.IsValid() ? lottery.Stamp.Path : QString();
  m_prizes.reset();
  m_started = false;
  m_prizeFault.clear();
  ClearPrizeTable(PrizeFields());
  if (const QString path = PrizesPath(); !path.isEmpty() && QFileInfo::exists(path)) {
    TPrizeTableRead read = ReadPrizeFile(path, m_game);
    if (read.Fault.isEmpty()) {
      m_prizes = std::move(read.Table);
      ShowPrizes();
    } else {
      m_prizeFault = read.Fault;
    }
  }
  ShowPrizeState();
}

void TPanelCalculator::StartPrizeTable() {
  if (m_prizes || !m_prizeFault.isEmpty() || m_drawsPath.isEmpty()) return;
  m_prizes = StartedPrizeTable(m_game);
  m_started = true;
  ShowPrizes(true);
  ShowPrizeState();
}

void TPanelCalculator::SavePrizeTable(THost& host) {
  if (!m_prizes) return;
  const TPrizeTableRead read = ReadPrizeFields(PrizeFields(), *m_prizes, m_game);
  if (!read.Fault.isEmpty()) {
    host.ShowMessage(tr("The prize table is not saved: %1").arg(read.Fault));
    return;
  }
  if (const TWriteOutcome outcome = WriteFileAtomically(PrizesPath(), PrizeTableJson(read.Table));
      !outcome.Written) {
    host.ShowMessage(tr("The prize table could not be saved as %1: %2. The file is as it was.")
                         .arg(PrizesPath(), outcome.Reason));
    return;
  }
  m_prizes = read.Table;
  m_started = false;
  ShowPrizes();
  ShowPrizeState();
}

void TPanelCalculator::ShowPrizeState() {
  const QString file = QFileInfo(PrizesPath()).fileName();
  QString state;
  if (m_drawsPath.isEmpty())
    state = tr("Prize table: open a draws file; its table is NAME.prizes.json beside it.");
  else if (!m_prizeFault.isEmpty())
    state = tr("The prize table does not read and is left as it is: %1").arg(m_prizeFault);
  else if (!m_prizes)
    state = tr("This game has no prize table yet (%1). Start one: its tiers are the game's match "
               "classes; fill in the price and the prizes, then save it.")
                .arg(file);
  else if (m_started)
    state =
        tr("A new prize table: fill in the price and the prizes, then save it as %1.").arg(file);
  else
    state = tr("Prize table %1: edit a cell, then save it.").arg(file);
  lbPrizeTable->setText(state);
  const bool shown = m_prizes.has_value();
  btnPrizeStart->setEnabled(!shown && m_prizeFault.isEmpty() && !m_drawsPath.isEmpty());
  btnPrizeSave->setEnabled(shown);
  for (QWidget* field : std::initializer_list<QWidget*>{editPrizePrice, editPrizeCurrency,
                                                        editPrizeJackpot, gridPrizeTable})
    field->setEnabled(shown);
}

void TPanelCalculator::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    SetPrizeGridHeaders(*gridPrizeTable);
    ShowPrizeState();
  }
  TAnalysisPanel::changeEvent(event);
}

TCalculatorParams TPanelCalculator::Params() const {
  return {seCalculatorDraw->value(), seCalculatorLotto->value(), seCalculatorBalls->value(),
          WindowGroupSeparator()};
}

QList<TPanelButton> TPanelCalculator::Buttons() {
  return {{btnCalculatorOdds, nullptr,
           [this](const TPanelContext& context) { return OddsJob(context); }},
          {btnPrizeStart, [this](THost&) { StartPrizeTable(); }},
          {btnPrizeSave, [this](THost& host) { SavePrizeTable(host); }}};
}

TPaneJob TPanelCalculator::OddsJob(const TPanelContext& context) const {
  TOddsParams params{seCalculatorSpots->value()};
  if (m_prizes) {  // the table as shown, saved or not
    const TPrizeTableRead read = ReadPrizeFields(PrizeFields(), *m_prizes, m_game);
    if (!read.Fault.isEmpty()) {
      context.Host->ShowMessage(tr("The prize table is not used: %1").arg(read.Fault));
      return {};
    }
    params.Prizes = std::make_shared<const TPrizeTable>(read.Table);
    params.Jackpot = read.Table.Jackpot;
  }
  return ReportJob(context.Lottery, params);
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
    {.Name = u"lbDogonStartStake", .Caption = QT_TRANSLATE_NOOP("Captions", "Start stake")},
    {.Name = u"lbDogonStartStakeEn", .RussianOnly = true},
    {.Name = u"lbDogonNumStakes", .Caption = QT_TRANSLATE_NOOP("Captions", "Num stakes")},
    {.Name = u"lbDogonNumStakesEn", .RussianOnly = true},
    {.Name = u"lbDogonCost", .Caption = QT_TRANSLATE_NOOP("Captions", "Start cost")},
    {.Name = u"lbDogonCostEn", .RussianOnly = true},
    {.Name = u"lbDogonProfit", .Caption = QT_TRANSLATE_NOOP("Captions", "Profit")},
    {.Name = u"lbDogonProfitEn", .RussianOnly = true},
    {.Name = u"lbDogonOdds", .Caption = QT_TRANSLATE_NOOP("Captions", "Odds")},
    {.Name = u"lbDogonWinChance", .Caption = QT_TRANSLATE_NOOP("Captions", "Win chance")},
    {.Name = u"lbDogonWinChanceEn", .RussianOnly = true},
    {.Name = u"lbDogonSteps", .Caption = QT_TRANSLATE_NOOP("Captions", "Steps")},
    {.Name = u"editDogonStartStake",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "The smallest stake: each step stakes what wins back all spent "
                               "and the profit, never less than this, so the first stake may "
                               "be more")},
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
    const char16_t *Name, *Caption;  // the caption in English (its translation follows)
    bool Glossed;                    // the Russian caption has its English gloss under it
    QString Default;
  };
  const TField fields[] = {
      {&editDogonStartStake, u"editDogonStartStake", u"Start stake", true, defaults.StartStake},
      {&editDogonNumStakes, u"editDogonNumStakes", u"Num stakes", true, defaults.NumStakes},
      {&editDogonCost, u"editDogonCost", u"Start cost", true, defaults.StartCost},
      {&editDogonProfit, u"editDogonProfit", u"Profit", true, defaults.Profit},
      {&editDogonOdds, u"editDogonOdds", u"Odds", false, defaults.Odds},
      {&editDogonWinChance, u"editDogonWinChance", u"Win chance", true, defaults.WinChance},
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
    block->addWidget(MakeLabel(body, u"lb"_s + editName.mid(4), QString::fromUtf16(field.Caption)),
                     0, 0);
    if (field.Glossed)
      block->addWidget(
          MakeLabel(body, u"lb"_s + editName.mid(4) + u"En"_s, QString::fromUtf16(field.Caption)),
          1, 0);
    block->addWidget(*field.Edit, 2, 0);
    nextBlock();
  }
  seDogonSteps =
      MakeSpinEdit(body, u"seDogonSteps"_s,
                   {kMartingaleStepsDefault, kMartingaleStepsMin, kMartingaleStepsMax, 3});
  btnDogonStart = MakeButton(body, u"btnDogonStart"_s, u"GO!"_s);
  block->addWidget(MakeLabel(body, u"lbDogonSteps"_s, u"Steps"_s), 0, 0, 1, 2);
  block->addWidget(seDogonSteps, 2, 0);
  block->addWidget(btnDogonStart, 2, 1);
  block->setRowMinimumHeight(1, fontMetrics().height());
  FollowOddsDefault();
}

void TPanelDogon::FollowOddsDefault() {
  QString odds = TMartingaleParams().Odds;  // "45,0"; the field reads "," and "." alike
  if (CurrentLanguage() == TLanguage::English) odds.replace(u',', u'.');
  FollowDefault(*editDogonOdds, odds);
}

void TPanelDogon::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) FollowOddsDefault();
  TAnalysisPanel::changeEvent(event);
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
