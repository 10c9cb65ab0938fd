#pragma once
// Builders for the controls of the analysis panels: every control gets its object name and
// its documented range; the panel's grid layout places it, so the panel classes read as
// their parameter tables.

#include <QString>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QWidget;

// The documented numbers of a spin edit: value at start, MinValue, MaxValue, MaxLength.
struct TSpinEditDef {
  int Value;
  int MinValue;
  int MaxValue;
  int MaxLength;
};

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text);
QSpinBox* MakeSpinEdit(QWidget* parent, const QString& name, const TSpinEditDef& def);
// The number of characters the spin edit's text field accepts.
int SpinEditMaxLength(const QSpinBox* spinEdit);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& text,
                        bool checked = false);
QRadioButton* MakeRadioButton(QWidget* parent, const QString& name, const QString& text,
                              bool checked = false);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text);
QLineEdit* MakeLineEdit(QWidget* parent, const QString& name, const QString& text = QString());
// A table of `columns` columns, each as wide as its contents but `stretched`, which takes the
// rest; one line a row, `rowsShown` rows high (more scroll).
QTableWidget* MakeGrid(QWidget* parent, const QString& name, int columns, int stretched,
                       int rowsShown);

// A spin edit under its labels (the caption over its English gloss, which the Russian window
// alone shows; a null label is left out), in rows 0 to 2 of a grid column.
void AddLabelledSpin(QGridLayout* grid, int column, QLabel* russian, QLabel* english,
                     QSpinBox* spin);

// The history length of a report panel: "History", its gloss and the spin edit, named
// lb<Prefix>History, lb<Prefix>HistoryEng and se<Prefix>History (with the English label
// alone, that one is lb<Prefix>History), in column 0 of the grid.
// The hints several panels give their controls of the same purpose (context "Hints").
inline constexpr const char* kHistoryHint =
    QT_TRANSLATE_NOOP("Hints", "How many past draws the series and tables cover");
inline constexpr const char* kSortHint =
    QT_TRANSLATE_NOOP("Hints", "Order the frequency table by count");
inline constexpr const char* kSeriesHint =
    QT_TRANSLATE_NOOP("Hints", "Show where each value occurs in the series");

struct THistoryControls {
  QLabel* Russian;  // nullptr when the panel shows only the English label
  QLabel* English;
  QSpinBox* Edit;
};
THistoryControls AddHistoryControls(QWidget* parent, QGridLayout* grid, const QString& prefix,
                                    const TSpinEditDef& def, bool russianLabel = true);
