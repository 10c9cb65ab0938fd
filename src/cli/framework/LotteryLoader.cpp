#include "cli/framework/LotteryLoader.h"

#include <QFileInfo>

#include "engine/lottery/FileKind.h"

TLoadedLottery LoadLotteryFile(const QString& path, TConsoleHost& host) {
  TLoadedLottery loaded;
  // A file that is not there is said so (by the loader) before its name is judged.
  const bool there = QFileInfo(path).exists() || QFileInfo(path).isSymLink();
  if (!loaded.Lottery.ReadLotteryFromFileName(path) && there) {
    host.ShowMessage(FileNameErrorMessage(path));
    return loaded;
  }
  // A prize table, a record, a wheel or a binary file is no history, whatever its name says.
  if (const QString fault = NotHistoryFault(path); !fault.isEmpty()) {
    host.ShowMessage(fault);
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
