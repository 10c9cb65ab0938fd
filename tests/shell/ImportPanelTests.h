#pragma once
// Desktop tests of the import of result files: File → Обновление баз (Import results)…
// previews a file on PanelUpload and Import adds its new draws to the open lottery; a table
// pasted into the pane is previewed by "Распознать", its bad rows named, and imported once the
// fields say how.

#include <QObject>
#include <QTemporaryDir>

class TImportPanelTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void init();
  void aFileIsPreviewedAndItsNewDrawsAdded();
  void aPastedTableIsPreviewedAndItsBadRowsNamed();

private:
  QTemporaryDir m_dir;
  QString m_lotteryPath;
};
