#include "gui/panels/research/PanelPastMatches.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <array>

#include "engine/base/ClipboardRows.h"
#include "engine/forecast/ForecastRun.h"
#include "engine/lottery/Spots.h"
#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"lbFilterFromLastOkno", .Caption = QT_TRANSLATE_NOOP("Captions", "Window")},
    {.Name = u"lbFilterFromLastOknoTirazhi", .Caption = QT_TRANSLATE_NOOP("Captions", "draws")},
    {.Name = u"lbFilterFromLastFilter",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Matches:  0 / 1 / 2 / 3 / 4 / 5 / ...")},
    {.Name = u"lbFilterFromLastHistory", .Caption = QT_TRANSLATE_NOOP("Captions", "Match history")},
    {.Name = u"lbFilterFromLastSpots", .Caption = QT_TRANSLATE_NOOP("Captions", "Keno spots")},
    {.Name = u"seFilterFromLastOkno",
     .Hint = QT_TRANSLATE_NOOP("Hints", "W: how many past draws each row is compared with")},
    {.Name = u"btnFilterFromLastFromClipboard",
     .Caption = QT_TRANSLATE_NOOP("Captions", "from Clipboard"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Take the table to filter from the clipboard"),
     .Busy = true},
    {.Name = u"btnFilterFromLastFromPrognoz",
     .Caption = QT_TRANSLATE_NOOP("Captions", "from Forecast"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Take the table the last forecast showed"),
     .Busy = true},
    {.Name = u"checkFilterFromLastFilter",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Filter rows"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Use this filter in the next forecast")},
    {.Name = u"poleFilterFromLastFilter",
     .Hint = QT_TRANSLATE_NOOP(
         "Hints", "Allowed counts of draws sharing 0 / 1 / 2 / ... balls with a row; empty: any")},
    {.Name = u"seFilterFromLastSpots",
     .Hint = QT_TRANSLATE_NOOP("Hints",
                               "Keno: every row a ticket of this many balls, the hits beside what "
                               "chance gives; 0: rows of any length")},
    {.Name = u"btnFilterFromLastRefresh",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Show"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Filter the table and list the rows kept"),
     .Busy = true},
    {.Name = u"btnFilterFromLastToClipboard",
     .Caption = QT_TRANSLATE_NOOP("Captions", "to Clipboard"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "Copy the rows kept to the clipboard"),
     .Busy = true},
    {.Name = u"seFilterFromLastHistory",
     .Hint = QT_TRANSLATE_NOOP("Hints", "How many real draws the match history lists")},
    {.Name = u"btnFilterFromLastShowHistory",
     .Caption = QT_TRANSLATE_NOOP("Captions", "Show"),
     .Hint = QT_TRANSLATE_NOOP("Hints", "The match counts of the real draws"),
     .Busy = true},
});

}  // namespace

TControlTable TPanelFilterFromLast::Controls() { return kControls; }

TPanelFilterFromLast::TPanelFilterFromLast(const QString& name, const QString& caption,
                                           QWidget* parent)
    : TAnalysisPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  seFilterFromLastOkno = MakeSpinEdit(body, u"seFilterFromLastOkno"_s,
                                      {kMatchWindowDefault, kMatchWindowMin, kMatchWindowMax, 4});
  seFilterFromLastHistory =
      MakeSpinEdit(body, u"seFilterFromLastHistory"_s,
                   {kMatchHistoryDefault, kMatchHistoryMin, kMatchHistoryMax, 3});
  seFilterFromLastSpots = MakeSpinEdit(body, u"seFilterFromLastSpots"_s, {0, 0, kMaxSpots, 2});
  seFilterFromLastSpots->setSpecialValueText(u"—"_s);  // rows of K balls
  btnFilterFromLastFromClipboard =
      MakeButton(body, u"btnFilterFromLastFromClipboard"_s, u"from Clipboard"_s);
  btnFilterFromLastFromPrognoz =
      MakeButton(body, u"btnFilterFromLastFromPrognoz"_s, u"from Forecast"_s);
  checkFilterFromLastFilter = MakeCheckBox(body, u"checkFilterFromLastFilter"_s, u"Filter rows"_s);
  poleFilterFromLastFilter = MakeLineEdit(body, u"poleFilterFromLastFilter"_s);
  btnFilterFromLastRefresh = MakeButton(body, u"btnFilterFromLastRefresh"_s, u"Show"_s);
  btnFilterFromLastToClipboard =
      MakeButton(body, u"btnFilterFromLastToClipboard"_s, u"to Clipboard"_s);
  btnFilterFromLastShowHistory = MakeButton(body, u"btnFilterFromLastShowHistory"_s, u"Show"_s);

  grid->addWidget(MakeLabel(body, u"lbFilterFromLastOkno"_s, u"Window"_s), 0, 0);
  grid->addWidget(seFilterFromLastOkno, 0, 1);
  grid->addWidget(MakeLabel(body, u"lbFilterFromLastOknoTirazhi"_s, u"draws"_s), 0, 2);
  grid->addWidget(btnFilterFromLastFromClipboard, 0, 3);
  grid->addWidget(btnFilterFromLastFromPrognoz, 0, 4);
  grid->addWidget(checkFilterFromLastFilter, 1, 0, 1, 2);
  grid->addWidget(
      MakeLabel(body, u"lbFilterFromLastFilter"_s, u"Matches:  0 / 1 / 2 / 3 / 4 / 5 / ..."_s), 1,
      2, 1, 3);
  grid->addWidget(poleFilterFromLastFilter, 2, 0, 1, 5);
  grid->addWidget(btnFilterFromLastRefresh, 3, 3);
  grid->addWidget(btnFilterFromLastToClipboard, 3, 4);
  grid->addWidget(MakeLabel(body, u"lbFilterFromLastHistory"_s, u"Match history"_s), 4, 0, 1, 2);
  grid->addWidget(seFilterFromLastHistory, 4, 2);
  grid->addWidget(btnFilterFromLastShowHistory, 4, 3);
  grid->setColumnStretch(5, 1);
  // Keno spots in a block of their own, beside the fields where it fits, else under them.
  QGridLayout* spots = AddBlock();
  spots->addWidget(MakeLabel(body, u"lbFilterFromLastSpots"_s, u"Keno spots"_s), 0, 0);
  spots->addWidget(seFilterFromLastSpots, 0, 1);
}

namespace {

// The match filter of the field, the field rewritten in its normal form.
TMatchFilter ReadMatchFilterEdit(QLineEdit* edit) {
  TMatchFilterText read = ReadMatchFilterText(edit->text());
  edit->setText(read.Text);
  return std::move(read.Filter);
}

}  // namespace

TPastMatchesParams TPanelFilterFromLast::MatchesParams(const TPanelContext& context) {
  ReadMatchFilterEdit(poleFilterFromLastFilter);  // rewritten even when the filter is off
  TPastMatchesParams params;
  params.NextTira = context.NextTira;
  params.Window = seFilterFromLastOkno->value();
  params.Filter = checkFilterFromLastFilter->isChecked();
  params.FilterText = poleFilterFromLastFilter->text();
  params.Tables = m_tables;
  params.Spots = seFilterFromLastSpots->value();
  return params;
}

TPastMatchesHistoryParams TPanelFilterFromLast::HistoryParams(const TPanelContext& context) const {
  return {context.NextTira, seFilterFromLastOkno->value(), seFilterFromLastHistory->value()};
}

TPaneJob TPanelFilterFromLast::LoadJob(TSourceOrigin origin, const TPanelContext& context) const {
  return [tables = m_tables, forecast = context.Forecast, origin](THost& host, TReportPane& pane) {
    const bool loaded = origin == TSourceOrigin::Clipboard
                            ? LoadSourceFromClipboard(*tables, host)
                            : LoadSourceFromForecast(*tables, forecast->MainPrognoz.ExportTable);
    WriteReport(nullptr, TPastMatchesSourceParams{origin, tables, !loaded}, pane, &host);
  };
}

void TPanelFilterFromLast::CopyFilteredToClipboard(THost& host) const {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RowsToClipboard(m_tables->FilteredTable, host);
  QApplication::restoreOverrideCursor();
}

QList<TPanelButton> TPanelFilterFromLast::Buttons() {
  return {
      {btnFilterFromLastFromClipboard, nullptr,
       [this](const TPanelContext& context) { return LoadJob(TSourceOrigin::Clipboard, context); },
       true},
      {btnFilterFromLastFromPrognoz, nullptr,
       [this](const TPanelContext& context) { return LoadJob(TSourceOrigin::Forecast, context); }},
      {.Button = btnFilterFromLastRefresh,
       .Action = nullptr,
       .MakeJob = [this](const TPanelContext& context) -> TPaneJob {
         const TPastMatchesParams params = MatchesParams(context);
         if (context.Analysed != nullptr)
           if (const QString outside = SpotsOutsideMessage(params.Spots, *context.Analysed);
               !outside.isEmpty()) {
             context.Host->ShowMessage(outside);
             return {};
           }
         return ReportJob(context.Analysed, params, ReadPanelMoney(context));
       },
       .Repeats = true},
      {btnFilterFromLastToClipboard, [this](THost& host) { CopyFilteredToClipboard(host); }},
      {.Button = btnFilterFromLastShowHistory,
       .Action = nullptr,
       .MakeJob =
           [this](const TPanelContext& context) {
             return ReportJob(context.Analysed, HistoryParams(context));
           },
       .Repeats = true},
  };
}
