#include "PanelUpload.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "PanelControls.h"
#include "core/ImportResults.h"
#include "core/Lottery.h"

using namespace Qt::StringLiterals;

TPanelUpload::TPanelUpload(const QString& name, const QString& caption, QWidget* parent)
    : TAnalysisPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  rbBasesUpload01 = MakeRadioButton(body, u"rbBasesUpload01"_s, u"5 x 36 Столото (Россия)"_s, true);
  rbBasesUpload02 = MakeRadioButton(body, u"rbBasesUpload02"_s, u"6 x 45 Столото (Россия)"_s);
  rbBasesUpload03 = MakeRadioButton(body, u"rbBasesUpload03"_s, u"7 x 49 Irish 49s"_s);
  rbBasesUpload04 = MakeRadioButton(body, u"rbBasesUpload04"_s, u"20 x 80 KENO UNL"_s);
  rbBasesUpload03->setEnabled(false);
  rbBasesUpload04->setEnabled(false);
  btnBasesRecognize = MakeButton(body, u"btnBasesRecognize"_s, u"Распознать"_s);
  btnBasesUpload = MakeButton(body, u"btnBasesUpload"_s, u"Загрузить"_s);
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
  seImportFirst = MakeSpinEdit(body, u"seImportFirst"_s, {0, 0, kMaxDrawNumber, 9});
  cbImportSkipBad = MakeCheckBox(body, u"cbImportSkipBad"_s, u"Skip bad rows"_s);
  btnImportPreview = MakeButton(body, u"btnImportPreview"_s, u"Preview"_s);
  btnImport = MakeButton(body, u"btnImport"_s, u"Import"_s);
  btnImportCancel = MakeButton(body, u"btnImportCancel"_s, u"Cancel"_s);
  const std::pair<QLabel*, QWidget*> rows[] = {
      {MakeLabel(body, u"lbImportBalls"_s, u"Ball columns"_s), editImportBalls},
      {MakeLabel(body, u"lbImportDraw"_s, u"Draw number column"_s), editImportDraw},
      {MakeLabel(body, u"lbImportDate"_s, u"Date column"_s), editImportDate},
      {MakeLabel(body, u"lbImportSkip"_s, u"Columns not read"_s), editImportSkip},
      {MakeLabel(body, u"lbImportFirst"_s, u"First draw number"_s), seImportFirst}};
  // A block of its own, beside the recognition where it fits: the fields under each other,
  // the buttons under them.
  int row = 0;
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

TResultsListing TPanelUpload::Listing() const {
  return rbBasesUpload02->isChecked() ? TResultsListing::Lotto6x45 : TResultsListing::Lotto5x36;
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
  return [lines = context.PaneLines, listing = Listing(), nothing](THost& host, TReportPane& pane) {
    const QStringList draws = RecognizeResults(lines, listing);
    if (draws.isEmpty()) host.ShowMessage(nothing);
    pane.ReplaceLines(draws);
  };
}

TPaneJob TPanelUpload::RecognizeJob(const TPanelContext& context) {
  // A pasted table that the listing reading finds nothing in is imported instead.
  if (context.Lottery != nullptr && context.Lottery->IsValid() &&
      RecognizeResults(context.PaneLines, Listing()).isEmpty()) {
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
}

void TPanelUpload::ClearImport() {
  m_importText.clear();
  m_importName.clear();
}

TImportOptions TPanelUpload::ImportOptions(const TLottery& lottery) const {
  TImportOptions options;
  options.BallsInDraw = lottery.BallsInDraw;
  options.MaxBall = lottery.MaxBall;
  options.Balls = editImportBalls->text();
  options.DrawColumn = editImportDraw->text();
  options.DateColumn = editImportDate->text();
  options.SkipColumns = editImportSkip->text();
  options.FirstDraw = seImportFirst->value();
  options.SkipBad = cbImportSkipBad->isChecked();
  return options;
}

TPaneJob TPanelUpload::PreviewJob(const TPanelContext& context) const {
  const TLottery* lottery = context.Lottery;
  if (m_importText.isEmpty() || lottery == nullptr)
    return [said = tr("Choose a result file with File → Обновление баз (Import results)…, or "
                      "paste a table into the pane and press \"Распознать\".")](
               THost&, TReportPane& pane) { pane.AddLine(said); };
  const QString title = tr("Import of %1 into \"%2\" (%3 of %4):")
                            .arg(m_importName, lottery->Name)
                            .arg(lottery->BallsInDraw)
                            .arg(lottery->MaxBall);
  const QStringList verdicts = {
      tr("Press Import to add the new draws to the lottery."),
      tr("Nothing new: the lottery already holds every draw of the file."),
      tr("Nothing can be imported as it stands: mend the file or the fields, and press Preview.")};
  return [text = m_importText, options = ImportOptions(*lottery), lottery, title, verdicts](
             THost&, TReportPane& pane) {
    const TImport import = ImportResults(text, options);
    const TAppendPlan plan =
        import.Fault.isEmpty() ? PlanAppend(lottery->Tirazhi, import) : TAppendPlan{};
    pane.AddLine(title);
    for (const QString& line : ImportReport(import)) pane.AddLine(line);
    if (import.Fault.isEmpty())
      for (const QString& line : AppendReport(plan, lottery->Tirazhi)) pane.AddLine(line);
    const bool writable = CanWrite(import, plan);
    pane.AddLine(verdicts[!writable ? 2 : plan.NewDraws.empty() ? 1 : 0]);
  };
}
