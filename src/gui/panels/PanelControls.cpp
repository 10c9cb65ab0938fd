/*
 * Creates Qt controls under a given parent and names each one through Named in the same step. Each
 * builder also sets the control's start value and range, or a table's fixed size, before returning
 * it; the caller places the control in a layout. AddHistoryControls builds the history labels and
 * spin edit and puts them in column 0 through AddLabelledSpin.
 */
#include "gui/panels/PanelControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Returns the same pointer, so a control can be created and named in one expression.
template <typename TWidget>
TWidget* Named(TWidget* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
  return Named(new QLabel(text, parent), name);
}

QSpinBox* MakeSpinEdit(QWidget* parent, const QString& name, const TSpinEditDef& def) {
  auto* spinEdit = Named(new QSpinBox(parent), name);
  // The range is set before the value, so the start value is clamped to the def's range rather
  // than to QSpinBox's default of 0 to 99.
  spinEdit->setRange(def.MinValue, def.MaxValue);
  spinEdit->setValue(def.Value);
  // Wide enough for its largest number (the layout never squeezes it below that).
  spinEdit->setMinimumWidth(std::max(80, spinEdit->sizeHint().width()));
  // A typed number counts once it is complete (Enter, leaving the field, the arrows or the
  // wheel): typing 45 must not run the report for 4 first.
  spinEdit->setKeyboardTracking(false);
  // The spin box's own text field: typing stops at MaxLength characters.
  if (auto* edit = spinEdit->findChild<QLineEdit*>()) edit->setMaxLength(def.MaxLength);
  return spinEdit;
}

// Returns 0 when the spin box has no inner line edit.
int SpinEditMaxLength(const QSpinBox* spinEdit) {
  const auto* edit = spinEdit->findChild<const QLineEdit*>();
  return edit != nullptr ? edit->maxLength() : 0;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& text, bool checked) {
  auto* box = Named(new QCheckBox(text, parent), name);
  box->setChecked(checked);
  return box;
}

QRadioButton* MakeRadioButton(QWidget* parent, const QString& name, const QString& text,
                              bool checked) {
  auto* button = Named(new QRadioButton(text, parent), name);
  button->setChecked(checked);
  return button;
}

// The table starts with no rows. The height is fixed to the header plus rowsShown rows plus the
// frame on both sides.
QTableWidget* MakeGrid(QWidget* parent, const QString& name, int columns, int stretched,
                       int rowsShown) {
  auto* grid = Named(new QTableWidget(0, columns, parent), name);
  grid->verticalHeader()->hide();
  grid->setWordWrap(false);
  // Example: a font 14 high gives rows of 20; with a header 22 high, rowsShown 5 and a frame width
  // of 1, the fixed height is 22+100+2 = 124.
  const int row = grid->fontMetrics().height() + 6;
  grid->verticalHeader()->setDefaultSectionSize(row);
  for (int column = 0; column < columns; ++column)
    grid->horizontalHeader()->setSectionResizeMode(
        column, column == stretched ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
  grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() + rowsShown * row +
                       2 * grid->frameWidth());
  return grid;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text) {
  // No fixed width: the layout keeps it as wide as its text needs in either language.
  return Named(new QPushButton(text, parent), name);
}

QLineEdit* MakeLineEdit(QWidget* parent, const QString& name, const QString& text) {
  return Named(new QLineEdit(text, parent), name);
}

// The labels always take rows 0 and 1, even when one is null. The spin edit is aligned left so it
// keeps its own width instead of filling the cell.
void AddLabelledSpin(QGridLayout* grid, int column, QLabel* russian, QLabel* english,
                     QSpinBox* spin) {
  if (russian != nullptr) grid->addWidget(russian, 0, column);
  if (english != nullptr) grid->addWidget(english, 1, column);
  grid->addWidget(spin, 2, column, Qt::AlignLeft);
}

// Value-initialising the struct leaves Russian null when russianLabel is false, and
// AddLabelledSpin then skips that row. Both labels start with the text "History". Example: prefix
// "Pairs" with both labels gives lbPairsHistory, lbPairsHistoryEng and sePairsHistory.
THistoryControls AddHistoryControls(QWidget* parent, QGridLayout* grid, const QString& prefix,
                                    const TSpinEditDef& def, bool russianLabel) {
  const QString history = prefix + u"History"_s;
  THistoryControls controls{};
  if (russianLabel) controls.Russian = MakeLabel(parent, u"lb"_s + history, u"History"_s);
  controls.English =
      MakeLabel(parent, u"lb"_s + history + (russianLabel ? u"Eng"_s : QString()), u"History"_s);
  controls.Edit = MakeSpinEdit(parent, u"se"_s + history, def);
  AddLabelledSpin(grid, 0, controls.Russian, controls.English, controls.Edit);
  return controls;
}
