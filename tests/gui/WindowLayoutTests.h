#pragma once
// Desktop tests of the window's layout at the sizes a user has: every panel whole at 800 x 600
// in both languages and at 1280 x 800, the result pane given the room the panels leave.

#include <QObject>
#include <QTemporaryDir>

class TWindowLayoutTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void everyPanelShowsWhole();
  void resultPaneTakesTheRoomLeft();

private:
  QTemporaryDir m_dir;
};
