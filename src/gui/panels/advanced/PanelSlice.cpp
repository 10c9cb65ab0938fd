#include "gui/panels/advanced/PanelSlice.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <array>

#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

// The captions that follow the language, the hints and the busy state of its controls.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"lbSliceHistory", .Caption = QT_TRANSLATE_NOOP("Captions", "History")},
    {.Name = u"lbSliceHistoryEng", .RussianOnly = true},
    {.Name = u"lbSliceSize", .Caption = QT_TRANSLATE_NOOP("Captions", "Slice Size")},
    {.Name = u"lbSliceSizeEng", .RussianOnly = true},
    {.Name = u"lbSliceMaxSkip", .Caption = QT_TRANSLATE_NOOP("Captions", "Max Skip")},
    {.Name = u"lbSliceMaxSkipEng", .RussianOnly = true},
    {.Name = u"lbSliceShow", .Caption = QT_TRANSLATE_NOOP("Captions", "Slices")},
    {.Name = u"lbSliceShowEng", .RussianOnly = true},
    {.Name = u"lbSliceTotalWinHistory", .Caption = QT_TRANSLATE_NOOP("Captions", "Win History")},
    {.Name = u"lbSliceTotalWinHistoryEng", .RussianOnly = true},
    {.Name = u"seSliceHistory", .Hint = kHistoryHint},
    {.Name = u"seSliceSize", .Hint = QT_TRANSLATE_NOOP("Hints", "S: balls in each slice")},
    {.Name = u"seSliceMaxSkip",
     .Hint = QT_TRANSLATE_NOOP(
         "Hints", "M: list only slices whose every ball came up within M draws; 0: all")},
});

}  // namespace

TControlTable TPanelSlice::Controls() { return kControls; }

TPanelSlice::TPanelSlice(const QString& name, const QString& caption, QWidget* parent)
    : TReportPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  const THistoryControls history = AddHistoryControls(
      body, grid, u"Slice"_s, {kSliceHistoryDefault, kSliceHistoryMin, kSliceHistoryMax, 4});
  lbSliceHistory = history.Russian;
  lbSliceHistoryEng = history.English;
  seSliceHistory = history.Edit;
  lbSliceSize = MakeLabel(body, u"lbSliceSize"_s, u"Slice Size"_s);
  lbSliceSizeEng = MakeLabel(body, u"lbSliceSizeEng"_s, u"Slice Size"_s);
  seSliceSize =
      MakeSpinEdit(body, u"seSliceSize"_s, {kSliceSizeDefault, kSliceSizeMin, kSliceSizeMax, 2});
  AddLabelledSpin(grid, 1, lbSliceSize, lbSliceSizeEng, seSliceSize);
  lbSliceMaxSkip = MakeLabel(body, u"lbSliceMaxSkip"_s, u"Max Skip"_s);
  lbSliceMaxSkipEng = MakeLabel(body, u"lbSliceMaxSkipEng"_s, u"Max Skip"_s);
  seSliceMaxSkip = MakeSpinEdit(body, u"seSliceMaxSkip"_s,
                                {kSliceMaxSkipDefault, kSliceMaxSkipMin, kSliceMaxSkipMax, 3});
  AddLabelledSpin(grid, 2, lbSliceMaxSkip, lbSliceMaxSkipEng, seSliceMaxSkip);
  lbSliceShow = MakeLabel(body, u"lbSliceShow"_s, u"Slices"_s);
  lbSliceShowEng = MakeLabel(body, u"lbSliceShowEng"_s, u"Slice"_s);
  btnSliceShow = MakeButton(body, u"btnSliceShow"_s, u"Show"_s);
  lbSliceTotalWinHistory = MakeLabel(body, u"lbSliceTotalWinHistory"_s, u"Win History"_s);
  lbSliceTotalWinHistoryEng = MakeLabel(body, u"lbSliceTotalWinHistoryEng"_s, u"Win History"_s);
  btnSliceTotalWinHistory = MakeButton(body, u"btnSliceTotalWinHistory"_s, u"Show"_s);
  grid->addWidget(lbSliceShow, 3, 0);
  grid->addWidget(lbSliceShowEng, 4, 0);
  grid->addWidget(btnSliceShow, 5, 0);
  grid->addWidget(lbSliceTotalWinHistory, 3, 1);
  grid->addWidget(lbSliceTotalWinHistoryEng, 4, 1);
  grid->addWidget(btnSliceTotalWinHistory, 5, 1);
}

TReportParams TPanelSlice::Params(int nextTira, QChar decimalSeparator) const {
  TSliceParams params;
  params.NextTira = nextTira;
  params.History = seSliceHistory->value();
  params.Size = seSliceSize->value();
  params.MaxSkip = seSliceMaxSkip->value();
  params.DecimalSeparator = decimalSeparator;
  return params;
}

QList<TPanelButton> TPanelSlice::Buttons() {
  return {{btnSliceShow, nullptr},
          {.Button = btnSliceTotalWinHistory,
           .Action = nullptr,
           .MakeJob = [this](const TPanelContext& context) -> TPaneJob {
             const TReportParams total = TSliceTotalWinParams{
                 std::get<TSliceParams>(Params(context.NextTira, context.DecimalSeparator))};
             return [lottery = context.Analysed, total](THost&, TReportPane& pane) {
               WriteReport(lottery, total, pane);
             };
           },
           .Repeats = true}};
}
