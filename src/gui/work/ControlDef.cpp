#include "gui/work/ControlDef.h"

#include <QCoreApplication>
#include <QSpinBox>
#include <QWidget>

using namespace Qt::StringLiterals;

QString CaptionOf(const TControlDef& control) {
  return QCoreApplication::translate("Captions", control.Caption);
}

QString HintOf(const TControlDef& control, const QWidget& widget) {
  QString tip = QCoreApplication::translate("Hints", control.Hint);
  if (const auto* spin = qobject_cast<const QSpinBox*>(&widget))
    tip += u" ("_s + QString::number(spin->minimum()) + u" .. "_s +
           QString::number(spin->maximum()) + u')';
  return tip;
}

void ApplyHints(QWidget& window, const TControlTables& tables) {
  for (const TControlTable table : tables)
    for (const TControlDef& control : table) {
      if (control.Hint == nullptr) continue;
      const QString name = QString::fromUtf16(control.Name);
      for (QWidget* widget : window.findChildren<QWidget*>(name))
        widget->setToolTip(HintOf(control, *widget));
    }
}
