#include "cli/framework/LotteryLoader.h"

#include <QFileInfo>

TLoadedLottery LoadLotteryFile(const QString& path, TConsoleHost& host) {
  TLoadedLottery loaded;
  // A file that is not there is said so (by the loader) before its name is judged.
  const bool there = QFileInfo(path).exists() || QFileInfo(path).isSymLink();
  if (!loaded.Lottery.ReadLotteryFromFileName(path) && there) {
    host.ShowMessage(FileNameErrorMessage(path));
    return loaded;
  }
  loaded.Loaded = LoadDraws(loaded.Lottery, path, host);
  loaded.Lottery.SetDrawRange();
  loaded.Lottery.UpdateLottoClass();
  loaded.Valid = !loaded.Lottery.Tirazhi.empty();
  return loaded;
}

QString MessagesForTerminal(const QStringList& messages) {
  QString text;
  for (const QString& message : messages) {
    QString shown = message;
    shown.replace(u'\r', u'\n');
    text += shown + u'\n';
  }
  return text;
}
