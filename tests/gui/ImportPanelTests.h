#pragma once
// Desktop tests of the import of result files: File → Обновление баз (Import results)…
// previews a file on PanelUpload and Import adds its new draws to the open lottery; a table
// pasted into the pane is previewed by "Распознать", its bad rows named, and never written with
// a draw moved; the order a file does not show is asked; a result file makes a new lottery, of
// two pools as well, and a file across a change of the game's range is imported in the part
// chosen. File → Update results… shows its address first, downloads only when answered, and
// previews the new draws as an import.

#include <QObject>
#include <QTemporaryDir>

class TImportPanelTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void init();
  void aFileIsPreviewedAndItsNewDrawsAdded();
  void aPastedTableIsPreviewedAndItsBadRowsNamed();
  void eachFileStartsFromFreshFieldsAndAsksTheOrderItCannotRead();
  void aNewLotteryIsMadeFromAResultFile();
  void aLotteryOfTwoPoolsTakesThePartThatFits();
  void anUpdateShowsItsAddressThenPreviewsTheNewDraws();

private:
  QTemporaryDir m_dir;
  QString m_lotteryPath;
};
