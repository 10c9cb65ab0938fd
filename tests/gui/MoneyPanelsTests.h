#pragma once
// Desktop tests of the money panels: the prize table on the calculator panel (read beside the
// draws file, edited, saved, refused when a cell is bad, used by the odds) and My tickets (the
// record of played tickets: add, remove, import, check, a record that does not read, another
// program's change kept, and the tickets the window showed last taken into the field).

#include <QObject>
#include <QTemporaryDir>

class TMoneyPanelsTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void init();
  void thePrizeTableLoadsSavesAndFeedsTheOdds();
  void badPrizeCellsAreRefusedAndNothingIsLost();
  void aGameWithoutATableStartsOne();
  void myTicketsAreAddedSavedAndChecked();
  void refusedEntriesLeaveTheRecordUnwritten();
  void aWaitingEntryIsCheckedWhenItsDrawArrives();
  void aRecordThatDoesNotReadIsShownNotOverwritten();
  void myTicketsChangeTheFileAsItIsOnDisk();
  void theShownTicketsAreTakenIntoTheField();

private:
  QTemporaryDir m_dir;
  QString m_draws;  // the 6 of 49 draws file the window opens
};
