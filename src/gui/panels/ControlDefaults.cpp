#include "gui/panels/ControlDefaults.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVariant>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kDefault = "lotrixDefault";
constexpr const char* kChosen = "lotrixChosen";  // the value came from the last run

// A value as compared with a default: a field's text without the spacing and the third full
// stop of the normal form a run writes back (" 1 .. 4" comes back as " 1 ... 4", the codes
// with two trailing blanks), which say the same.
QString Compared(const QString& value) { return value.simplified().replace(u"..."_s, u".."_s); }

}  // namespace

bool SameValue(const QString& a, const QString& b) { return Compared(a) == Compared(b); }

QString ControlValue(const QWidget& control) {
  if (const auto* spin = qobject_cast<const QSpinBox*>(&control))
    return QString::number(spin->value());
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
    return button->isChecked() ? u"1"_s : u"0"_s;
  if (const auto* field = qobject_cast<const QLineEdit*>(&control)) return field->text();
  return {};
}

void SetControlValue(QWidget& control, const QString& value) {
  const QSignalBlocker quiet(&control);
  if (auto* spin = qobject_cast<QSpinBox*>(&control)) {
    bool number = false;
    const int v = value.toInt(&number);
    if (number) spin->setValue(v);  // clamped to the control's range
  } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
    // The checked radio button of its group unchecks only outside the group's rule.
    auto* radio = qobject_cast<QRadioButton*>(button);
    const bool exclusive = radio != nullptr && radio->autoExclusive();
    if (exclusive && value != u"1"_s) radio->setAutoExclusive(false);
    button->setChecked(value == u"1"_s);
    if (exclusive) radio->setAutoExclusive(true);
  } else if (auto* field = qobject_cast<QLineEdit*>(&control)) {
    field->setText(value);
  }
}

void FollowDefault(QWidget& control, const QString& text) {
  QString value = text;  // a spin edit's within its range, as it would show it
  if (const auto* spin = qobject_cast<const QSpinBox*>(&control))
    value = QString::number(std::clamp(text.toInt(), spin->minimum(), spin->maximum()));
  const QVariant old = control.property(kDefault);
  const bool held = !control.property(kChosen).toBool() &&
                    (!old.isValid() || SameValue(ControlValue(control), old.toString()));
  control.setProperty(kDefault, value);
  if (held) SetControlValue(control, value);
  // A choice that is this default is kept no more than the default itself.
  if (SameValue(ControlValue(control), value)) control.setProperty(kChosen, false);
}

bool HoldsDefault(const QWidget& control) {
  const QVariant value = control.property(kDefault);
  return value.isValid() && SameValue(ControlValue(control), value.toString()) &&
         !control.property(kChosen).toBool();
}

void MarkChosen(QWidget& control) { control.setProperty(kChosen, true); }
