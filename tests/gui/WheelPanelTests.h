#pragma once
// Desktop tests of the wheeling systems panel: the library's wheel, then the generator, the
// verifier, the wheel file saved and loaded, the history check, the export and Cancel.

#include <QObject>
#include <QTemporaryDir>

class TWheelPanelTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void init();
  void thePanelGeneratesVerifiesSavesLoadsAndExports();
  void numbersTheLotteryHasNotAreRefused();
  void cancelKeepsTheBestWheelSoFar();
  void keyNumbersAreOnEveryTicketAndBadOnesRefused();
  void severalGuaranteesAreHeldAndEachVerified();
  void aWheelFileKeepsItsKeysAndGuaranteesAndAPipeIsRefused();

private:
  QTemporaryDir m_dir;
};
