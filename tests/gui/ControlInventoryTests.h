#pragma once
// The inventory of the window's controls: every control a panel declares (its caption, hint
// and busy state) is found in the built window, of the class its name promises, inside the
// panel that declares it, with the declared caption and hint in both languages, its glosses
// shown in Russian only, and disabled exactly while a busy guard lives.

#include <QObject>
#include <QTemporaryDir>

class TControlInventoryTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void init();
  void everyDeclaredControlIsBuiltWithItsFacts();

private:
  QTemporaryDir m_dir;
};
