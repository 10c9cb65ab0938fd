#include "gui/panels/research/PanelTriplets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <array>
#include <utility>

#include "gui/panels/PanelControls.h"

using namespace Qt::StringLiterals;

namespace {

// The captions that follow the language.
constexpr auto kControls = std::to_array<TControlDef>({
    {.Name = u"btnTripletsShow", .Caption = QT_TRANSLATE_NOOP("Captions", "Refresh")},
    {.Name = u"lbTripletsOkno", .Caption = QT_TRANSLATE_NOOP("Captions", "Window")},
    {.Name = u"lbTripletsSets", .Caption = QT_TRANSLATE_NOOP("Captions", "Number of Sets")},
    {.Name = u"lbTripletsHistory", .Caption = QT_TRANSLATE_NOOP("Captions", "History")},
    {.Name = u"checkTripletsSource", .Caption = QT_TRANSLATE_NOOP("Captions", "Sources")},
    {.Name = u"checkTripletsScore", .Caption = QT_TRANSLATE_NOOP("Captions", "Score")},
    {.Name = u"btnTripletsForecast", .Caption = QT_TRANSLATE_NOOP("Captions", "Forecast")},
});

}  // namespace

TControlTable TPanelTriplets::Controls() { return kControls; }

TPanelTriplets::TPanelTriplets(const QString& name, const QString& caption, QWidget* parent)
    : TReportPanel(name, caption, parent) {
  QWidget* body = Body();
  QGridLayout* grid = Grid();
  btnTripletsShow = MakeButton(body, u"btnTripletsShow"_s, u"Refresh"_s);
  grid->addWidget(btnTripletsShow, 0, 0);
  // The research controls without an effect.
  int column = 1;
  for (const auto& [object, label] : {std::pair{u"lbTripletsOkno"_s, u"Window"_s},
                                      {u"lbTripletsSets"_s, u"Number of Sets"_s},
                                      {u"lbTripletsHistory"_s, u"History"_s}}) {
    grid->addWidget(MakeLabel(body, object, label), 0, column);
    auto* spin = new QSpinBox(body);
    spin->setEnabled(false);
    grid->addWidget(spin, 1, column++);
  }
  int row = 2;
  for (const auto& [object, label] : {std::pair{u"checkTripletsSource"_s, u"Sources"_s},
                                      {u"checkTripletsScore"_s, u"Score"_s},
                                      {QString(), u"Any range 02"_s},
                                      {QString(), u"Any range 03"_s},
                                      {QString(), u"Any range 04"_s}}) {
    QCheckBox* box = MakeCheckBox(body, object, label);
    box->setEnabled(false);
    auto* edit = new QLineEdit(body);
    edit->setEnabled(false);
    grid->addWidget(box, row, 0);
    grid->addWidget(edit, row++, 1, 1, 3);
  }
  QPushButton* forecast = MakeButton(body, u"btnTripletsForecast"_s, u"Forecast"_s);
  forecast->setEnabled(false);
  grid->addWidget(forecast, 1, 0);
  grid->setVerticalSpacing(2);
}

QList<TPanelButton> TPanelTriplets::Buttons() { return {{btnTripletsShow, nullptr}}; }

TReportParams TPanelTriplets::Params(int nextTira, QChar) const {
  return TTripletsParams{nextTira};
}
