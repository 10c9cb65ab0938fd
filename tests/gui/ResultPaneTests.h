#pragma once
// Desktop tests of the result pane's view over the report: what it paints at a scroll
// position, the keyboard's scrolling and selection, copy as text and HTML, find.

#include <QObject>

class TResultPaneTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void init();
  void theKeysScrollSelectAndCopy();
  void findMarksGoesOnAndSaysWhenNothingIsFound();
  void everyCharacterSitsInItsColumn();
};
