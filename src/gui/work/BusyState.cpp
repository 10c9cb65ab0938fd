#include "gui/work/BusyState.h"

#include <QApplication>
#include <QCursor>

TSetBusy::TSetBusy(QWidget* window, const TControlTables& controls, QWidget* panel)
    : m_focus(QApplication::focusWidget()) {
  (void)panel;  // the override cursor covers the window and all its panels
  if (window != nullptr) {
    for (const TControlTable table : controls)
      for (const TControlDef& def : table) {
        if (!def.Busy) continue;
        QWidget* control = window->findChild<QWidget*>(QString::fromUtf16(def.Name));
        if (control == nullptr) continue;  // a panel not built in this window
        // The control's own state, not the one inherited from a disabled parent.
        m_enabled.append({control, !control->testAttribute(Qt::WA_ForceDisabled)});
        control->setEnabled(false);
      }
  }
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

TSetBusy::~TSetBusy() {
  QApplication::restoreOverrideCursor();
  for (const auto& [control, wasEnabled] : m_enabled)
    if (control) control->setEnabled(wasEnabled);
  if (m_focus && m_focus->isEnabled() && m_focus->isVisible())
    m_focus->setFocus(Qt::OtherFocusReason);
}
