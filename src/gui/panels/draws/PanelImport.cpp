#include "gui/panels/draws/PanelImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <array>

#include "engine/import/ImportResults.h"
#include "engine/lottery/Lottery.h"
#include "gui/panels/ControlDefaults.h"
#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"rbBasesUpload01",
     .Caption = QT_TRANSLATE_NOOP("Captions", "5 x 36 Stoloto (Russia)"),
     .Hint = QT_TRANSLATE_NOOP(
         "Hints", "The lottery whose published results listing is pasted into the result pane")},
    {.Name = u"rbBasesUpload02",
     .Caption = QT_TRANSLATE_NOOP("Captions", "6 x 45 Stoloto (Russia)"),
     .Hint = QT_TRANSLATE_NOOP(
         "Hints", "The lottery whose published results listing is pasted into the result pane")},
    {.Name = u"rbBasesUpload03",
     .Hint = QT_TRANSLATE_NOOP(
         "Hints", "The lottery whose published results listing is pasted into the result pane")},
    {.Name = u"rbBasesUpload04",
     .Hint = QT_TRANSLATE_NOOP(
         "Hints", "The lottery whose published results listing is pasted into the result pane")},
    {.Name = u"btnBasesRecognize",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Recognize"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Turn the listing pasted into the result pane into draw lines")},
    {.Name = u"btnBasesUpload",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Upload"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Not available: results are recognised from the pasted listing")},
    {.Name = u"lbImportBalls", .Caption = QT_TRANSLATE_NOOP("Captions", "Ball columns")},
    {.Name = u"editImportBalls",
     .Hint = QT_TRANSLATE_NOOP(
         "Hints", "The ball columns: \"Num1..Num6\", \"3..8\" or names; empty: guessed")},
    {.Name = u"lbImportDraw", .Caption = QT_TRANSLATE_NOOP("Captions", "Draw number column")},
    {.Name = u"editImportDraw",
     .Hint = QT_TRANSLATE_NOOP("Hints", "The draw number's column, or none; empty: guessed")},
    {.Name = u"lbImportDate", .Caption = QT_TRANSLATE_NOOP("Captions", "Date column")},
    {.Name = u"editImportDate",
     .Hint = QT_TRANSLATE_NOOP("Hints", "The date's column, or none; empty: guessed")},
    {.Name = u"lbImportSkip", .Caption = QT_TRANSLATE_NOOP("Captions", "Columns not read")},
    {.Name = u"editImportSkip",
     .Hint = QT_TRANSLATE_NOOP("Hints", "Columns never read, separated by commas")},
    {.Name = u"lbImportBonus", .Caption = QT_TRANSLATE_NOOP("Captions", "Second pool columns")},
    {.Name = u"editImportBonus",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "The second pool's columns, separated by commas, or none; empty: "
                               "those named as one (\"red_ball\", \"Powerball\", …). Only for "
                               "a lottery of two pools")},
    {.Name = u"lbImportPart", .Caption = QT_TRANSLATE_NOOP("Captions", "Part of the file")},
    {.Name = u"editImportPart",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "The lines or the dates to read: \"778..\", \"..777\", "
                               "\"10..500\", \"2025-04-08..\" (the header is line 1); empty: "
                               "the whole file")},
    {.Name = u"lbImportFirst", .Caption = QT_TRANSLATE_NOOP("Captions", "First draw number")},
    {.Name = u"seImportFirst",
     .Hint = QT_TRANSLATE_NOOP(
         "Hints",
         "The oldest draw's number when the file has none; 0: after the lottery's last draw")},
    {.Name = u"lbImportOrder", .Caption = QT_TRANSLATE_NOOP("Captions", "Order of the rows")},
    {.Name = u"cbImportOrder",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Which row of the file is the oldest draw: as its draw numbers or "
                               "dates show, or as you say for a file they do not tell")},
    {.Name = u"cbImportSkipBad",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Skip bad rows"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Import the good rows; the bad ones are listed in the preview")},
    {.Name = u"btnImportPreview",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Preview"),
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Read the file again as the fields say, and show what it gives")},
    {.Name = u"btnImport",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Import"),
     .Hint =
         QT_TRANSLATE_NOOP("Hints", "Add the new draws to the lottery shown above and save it")},
    {.Name = u"btnImportCancel",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Cancel"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Forget the file; nothing is written")},
});

}  // namespace

TControlTable TPanelUpload::Controls() { return kControls; }

TPanelUpload::TPanelUpload(const QString& name, const QString& caption, QWidget* parent)
    : TAnalysisPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  rbBasesUpload01 = MakeRadioButton(body, u"rbBasesUpload01"_s, u"5 x 36 Stoloto (Russia)"_s, true);
  rbBasesUpload02 = MakeRadioButton(body, u"rbBasesUpload02"_s, u"6 x 45 Stoloto (Russia)"_s);
  rbBasesUpload03 = MakeRadioButton(body, u"rbBasesUpload03"_s, u"7 x 49 Irish 49s"_s);
  rbBasesUpload04 = MakeRadioButton(body, u"rbBasesUpload04"_s, u"20 x 80 KENO UNL"_s);
  rbBasesUpload03->setEnabled(false);
  rbBasesUpload04->setEnabled(false);
  btnBasesRecognize = MakeButton(body, u"btnBasesRecognize"_s, u"Recognize"_s);
  btnBasesUpload = MakeButton(body, u"btnBasesUpload"_s, u"Upload"_s);
  btnBasesUpload->setEnabled(false);
  grid->addWidget(rbBasesUpload01, 0, 0);
  grid->addWidget(rbBasesUpload02, 1, 0);
  grid->addWidget(rbBasesUpload03, 2, 0);
  grid->addWidget(rbBasesUpload04, 3, 0);
  grid->addWidget(btnBasesRecognize, 0, 1);
  grid->addWidget(btnBasesUpload, 1, 1);
  AddImportControls(body, AddBlock());
}

void TPanelUpload::AddImportControls(QWidget* body, QGridLayout* grid) {
  editImportBalls = MakeLineEdit(body, u"editImportBalls"_s);
  editImportDraw = MakeLineEdit(body, u"editImportDraw"_s);
  editImportDate = MakeLineEdit(body, u"editImportDate"_s);
  editImportSkip = MakeLineEdit(body, u"editImportSkip"_s);
  editImportBonus = MakeLineEdit(body, u"editImportBonus"_s);
  editImportPart = MakeLineEdit(body, u"editImportPart"_s);
  seImportFirst = MakeSpinEdit(body, u"seImportFirst"_s, {0, 0, kMaxDrawNumber, 9});
  cbImportSkipBad = MakeCheckBox(body, u"cbImportSkipBad"_s, u"Skip bad rows"_s);
  cbImportOrder = new QComboBox(body);
  cbImportOrder->setObjectName(u"cbImportOrder"_s);
  ShowOrderChoices();
  lbImportTarget = MakeLabel(body, u"lbImportTarget"_s, QString());
  lbImportTarget->setWordWrap(true);
  // Two lines kept for it, so that a long lottery name does not change the panel's height.
  lbImportTarget->setMinimumHeight(2 * lbImportTarget->fontMetrics().lineSpacing());
  btnImportPreview = MakeButton(body, u"btnImportPreview"_s, u"Preview"_s);
  btnImport = MakeButton(body, u"btnImport"_s, u"Import"_s);
  btnImportCancel = MakeButton(body, u"btnImportCancel"_s, u"Cancel"_s);
  const std::pair<QLabel*, QWidget*> rows[] = {
      {MakeLabel(body, u"lbImportBalls"_s, u"Ball columns"_s), editImportBalls},
      {MakeLabel(body, u"lbImportDraw"_s, u"Draw number column"_s), editImportDraw},
      {MakeLabel(body, u"lbImportDate"_s, u"Date column"_s), editImportDate},
      {MakeLabel(body, u"lbImportSkip"_s, u"Columns not read"_s), editImportSkip},
      {MakeLabel(body, u"lbImportBonus"_s, u"Second pool columns"_s), editImportBonus},
      {MakeLabel(body, u"lbImportPart"_s, u"Part of the file"_s), editImportPart},
      {MakeLabel(body, u"lbImportFirst"_s, u"First draw number"_s), seImportFirst},
      {MakeLabel(body, u"lbImportOrder"_s, u"Order of the rows"_s), cbImportOrder}};
  // A block of its own, beside the recognition where it fits: the lottery it goes into, the
  // fields under each other, the buttons under them.
  grid->addWidget(lbImportTarget, 0, 0, 1, 2);
  int row = 1;
  for (const auto& [label, field] : rows) {
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row++, 1);
  }
  grid->addWidget(cbImportSkipBad, row++, 1);
  auto* buttons = new QHBoxLayout();
  for (QPushButton* button : {btnImportPreview, btnImport, btnImportCancel})
    buttons->addWidget(button);
  grid->addLayout(buttons, row, 0, 1, 2);
}

std::optional<TResultsListing> TPanelUpload::Listing() const {
  if (rbBasesUpload01->isChecked()) return TResultsListing::Lotto5x36;
  if (rbBasesUpload02->isChecked()) return TResultsListing::Lotto6x45;
  return std::nullopt;
}

void TPanelUpload::SetGame(const TLottery& lottery) {
  const auto is = [&lottery](int k, int n) {
    return lottery.BallsInDraw == k && lottery.MaxBall == n && !lottery.Second.Has();
  };
  FollowDefault(*rbBasesUpload01, !lottery.IsValid() || is(5, 36) ? u"1"_s : u"0"_s);
  FollowDefault(*rbBasesUpload02, is(6, 45) ? u"1"_s : u"0"_s);
}

QList<TPanelButton> TPanelUpload::Buttons() {
  return {{btnBasesRecognize, nullptr, [this](const TPanelContext& c) { return RecognizeJob(c); }},
          {btnImportPreview, nullptr, [this](const TPanelContext& c) { return PreviewJob(c); }},
          {btnImportCancel, nullptr, [this](const TPanelContext&) {
             ClearImport();
             return TPaneJob([said = tr("The import was cancelled: nothing was written.")](
                                 THost&, TReportPane& pane) { pane.AddLine(said); });
           }}};
}

TPaneJob TPanelUpload::Job(const TPanelContext& context) const {
  // Said in the language of the press, whatever the job's thread finds later.
  const QString nothing =
      tr("0 draw lines were recognised: paste the results listing of the chosen lottery into the "
         "result pane and press again.");
  const std::optional<TResultsListing> listing = Listing();
  if (!listing) {
    return [said = tr("No lottery of the list is chosen: choose the one whose results listing "
                      "is pasted into the result pane, or paste a table of results to import.")](
               THost& host, TReportPane&) { host.ShowMessage(said); };
  }
  return [lines = context.PaneLines, listing = *listing, nothing](THost& host, TReportPane& pane) {
    const QStringList draws = RecognizeResults(lines, listing);
    if (draws.isEmpty()) host.ShowMessage(nothing);
    pane.ReplaceLines(draws);
  };
}

TPaneJob TPanelUpload::RecognizeJob(const TPanelContext& context) {
  // A pasted table that the listing reading finds nothing in is imported instead.
  if (context.Lottery != nullptr && context.Lottery->IsValid() &&
      (!Listing() || RecognizeResults(context.PaneLines, *Listing()).isEmpty())) {
    const QString text = context.PaneLines.join(u'\n');
    const TImport import = ImportResults(text, ImportOptions(*context.Lottery));
    if (import.Fault.isEmpty() && !import.Draws.empty()) {
      SetImportSource(text, tr("the pasted table"));
      return PreviewJob(context);
    }
  }
  return Job(context);
}

void TPanelUpload::SetImportSource(const QString& text, const QString& name) {
  m_importText = text;
  m_importName = name;
  for (QLineEdit* field : {editImportBalls, editImportDraw, editImportDate, editImportSkip,
                           editImportBonus, editImportPart})
    field->clear();
  seImportFirst->setValue(0);
  cbImportSkipBad->setChecked(false);
  cbImportOrder->setCurrentIndex(0);
}

void TPanelUpload::SetImportFields(const TImportOptions& options) {
  editImportBalls->setText(options.Balls);
  editImportDraw->setText(options.DrawColumn);
  editImportDate->setText(options.DateColumn);
  editImportSkip->setText(options.SkipColumns);
  editImportBonus->setText(options.Bonus);
  editImportPart->setText(options.Part);
}

bool TPanelUpload::SetNewLottery(const QString& path) {
  TLottery lottery;
  if (!path.isEmpty() && !lottery.ReadLotteryFromFileName(path)) return false;
  m_newPath = path;
  m_newLottery = lottery;
  m_newLottery.Stamp = StampOf(path);  // no file: one made meanwhile is not written over
  return true;
}

const TLottery& TPanelUpload::TargetLottery(const TLottery& open) const {
  return m_newPath.isEmpty() ? open : m_newLottery;
}

void TPanelUpload::SetOrder(TImportOrder order) {
  cbImportOrder->setCurrentIndex(static_cast<int>(order));
}

void TPanelUpload::ShowOrderChoices() {
  const int chosen = std::max(0, cbImportOrder->currentIndex());
  cbImportOrder->clear();
  // In the order of TImportOrder.
  cbImportOrder->addItems({tr("As the file shows"), tr("Oldest first"), tr("Newest first")});
  cbImportOrder->setCurrentIndex(chosen);
}

void TPanelUpload::ShowTarget(const TLottery& open) {
  const TLottery& target = TargetLottery(open);
  editImportBonus->setEnabled(target.Second.Has());
  const QString name = m_newPath.isEmpty() ? target.Name : QFileInfo(m_newPath).fileName();
  lbImportTarget->setText((m_newPath.isEmpty() ? tr("Into the open lottery \"%1\" (%2)")
                                               : tr("Into a new lottery \"%1\" (%2)"))
                              .arg(name, target.GameText()));
}

void TPanelUpload::BeforeJob(const TPanelContext& context) {
  if (context.Lottery != nullptr) ShowTarget(*context.Lottery);
}

void TPanelUpload::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) ShowOrderChoices();
  TAnalysisPanel::changeEvent(event);
}

void TPanelUpload::ClearImport() {
  m_importText.clear();
  m_importName.clear();
}

TImportOptions TPanelUpload::ImportOptions(const TLottery& open) const {
  const TLottery& lottery = TargetLottery(open);
  TImportOptions options;
  options.BallsInDraw = lottery.BallsInDraw;
  options.MaxBall = lottery.MaxBall;
  options.Second = lottery.Second;
  options.Balls = editImportBalls->text();
  options.DrawColumn = editImportDraw->text();
  options.DateColumn = editImportDate->text();
  options.SkipColumns = editImportSkip->text();
  options.Bonus = editImportBonus->text();
  options.Part = editImportPart->text();
  options.FirstDraw = seImportFirst->value();
  options.SkipBad = cbImportSkipBad->isChecked();
  options.Order = static_cast<TImportOrder>(std::max(0, cbImportOrder->currentIndex()));
  return options;
}

TPaneJob TPanelUpload::PreviewJob(const TPanelContext& context) const {
  if (m_importText.isEmpty() || context.Lottery == nullptr)
    return [said = tr("Choose a result file with File → Import results…, or paste a "
                      "table into the pane and press \"Recognize\".")](THost&, TReportPane& pane) {
      pane.AddLine(said);
    };
  const TLottery* lottery = &TargetLottery(*context.Lottery);
  const QString title =
      tr("Import of %1 into \"%2\" (%3):").arg(m_importName, lottery->Name, lottery->GameText());
  const QStringList verdicts = {
      tr("Press Import to add the new draws to the lottery."),
      tr("Nothing new: the lottery already holds every draw of the file."),
      tr("Nothing can be imported as it stands: mend the file or the fields, and press Preview."),
      tr("Press Import: it asks which draw comes first, since neither draw numbers nor dates "
         "tell it (or choose the order of the rows, and press Preview)."),
      tr("Write the part that fits, %1, in \"Part of the file\", and press Preview.")};
  return [text = m_importText, options = ImportOptions(*context.Lottery), lottery, title, verdicts](
             THost&, TReportPane& pane) {
    const TImport import = ImportResults(text, options);
    iArray2D joined;
    const iArray2D& history = FileHistory(*lottery, joined);
    const TAppendPlan plan = import.Fault.isEmpty()
                                 ? PlanAppend(history, import, ReadDrawDates(lottery->Stamp.Path))
                                 : TAppendPlan{};
    pane.AddLine(title);
    for (const QString& line : ImportReport(import)) pane.AddLine(line);
    if (import.Fault.isEmpty())
      for (const QString& line : AppendReport(plan, history)) pane.AddLine(line);
    const bool writable = CanWrite(import, plan);
    const bool orderOnly = import.Fault.isEmpty() && !import.OrderKnown;
    if (import.Fitting) {
      pane.AddLine(verdicts[4].arg(u'"' + ImportPartText(*import.Fitting, false) + u'"'));
      return;
    }
    pane.AddLine(verdicts[orderOnly ? 3 : !writable ? 2 : plan.NewCount == 0 ? 1 : 0]);
  };
}
