#pragma once
// Defaults that follow the open game (the calculator's game, the forecast's filters, the
// import's listing) or the language (the decimal comma of the martingale's odds). A control
// keeps its default beside its value; a new default replaces the value only while the value is
// still the old default, so what the user chose stays. The session keeps no value equal to its
// default (SessionMemory.h): the next run starts from the default of the game it opens.

#include <QString>

class QWidget;

// A parameter control's value as text: a spin edit's number, "1" or "0" for a check box or a
// radio button, a field's text.
QString ControlValue(const QWidget& control);
// Whether two values say the same: equal but for the spacing and the third full stop of the
// normal form a run writes a field back in.
bool SameValue(const QString& a, const QString& b);
// Sets it without signals (a radio button, too, is unchecked on "0").
void SetControlValue(QWidget& control, const QString& value);

// The control's new default: its value too while it holds the old one (or has none yet).
void FollowDefault(QWidget& control, const QString& value);
// Whether the control shows its default (false for a control that has none).
bool HoldsDefault(const QWidget& control);
// The value was chosen by the user (brought back from the last run): no default replaces it
// (until it equals the default of a game opened).
void MarkChosen(QWidget& control);
