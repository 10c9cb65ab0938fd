#pragma once
// Desktop tests of the window's layout at the sizes a user has: every panel whole at 800 x 600
// in both languages and at 1280 x 800, the result pane given the room the panels leave and, at
// 800 x 600, room for a report and its chart whatever panel is shown.

#include <QObject>
#include <QTemporaryDir>

class TWindowLayoutTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void everyPanelShowsWhole();
  void resultPaneTakesTheRoomLeft();
  void everyReportHasRoomAt800x600();

private:
  QTemporaryDir m_dir;
};
