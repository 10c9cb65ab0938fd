#include "engine/lottery/OpenLottery.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/base/Host.h"
#include "engine/base/Language.h"
#include "engine/base/Settings.h"
#include "engine/lottery/FileKind.h"

using namespace Qt::StringLiterals;

QString SelectFileMessage() {
  return QCoreApplication::translate("Lottery", "Select the draw results file.");
}

TOpenResult OpenLottery(TSettings& settings, THost& host, const QString& dialogStartDir,
                        const TLottery* previous) {
  TOpenResult result;
  TLottery& lottery = result.Lottery;
  const QString reopen01 = QString::fromUtf16(kSettingReopen[0]);

  result.Language = ReadLanguage(settings);
  UseLanguage(LanguageOfSetting(result.Language));
  // The key is missing only when writing the language failed.
  if (!settings.SettingsKeyExists()) host.ShowMessage(SelectFileMessage());

  QString path = settings.ReadSetting(reopen01);
  bool nameRead = false;
  // A recent file that no longer reads as a history is said so, then another is asked for.
  QString notHistory = QFileInfo(path).isFile() ? NotHistoryFault(path) : QString();
  if (!notHistory.isEmpty()) host.ShowMessage(notHistory);
  if (QFileInfo(path).isFile() && notHistory.isEmpty()) {
    nameRead = lottery.ReadLotteryFromFileName(path);
  } else {
    host.ShowMessage(SelectFileMessage());
    QString chosen = host.AskOpenFileTitled(dialogStartDir, SelectFileMessage());
    // A chosen file that is no history is refused as a cancelled choice: the list stays.
    if (notHistory = NotHistoryFault(chosen); !notHistory.isEmpty()) {
      host.ShowMessage(notHistory);
      chosen.clear();
    }
    if (chosen.isEmpty()) {
      result.Cancelled = true;
      if (previous != nullptr) {
        lottery.BallsInDraw = previous->BallsInDraw;
        lottery.MaxBall = previous->MaxBall;
        lottery.Name = previous->Name;
      }
      nameRead = true;  // no file name was read, so none can be wrong
    } else {
      settings.WriteSetting(reopen01, chosen);
      path = settings.ReadSetting(reopen01);
      result.Reopen01Caption = u"1: "_s + path;
      nameRead = lottery.ReadLotteryFromFileName(chosen);
    }
  }
  if (!nameRead) {
    host.ShowMessage(FileNameErrorMessage(path));
    settings.WriteSetting(reopen01, QString());
    result.BadFileName = true;
  }

  result.Path = path;
  if (lottery.IsValid() && NotHistoryFault(path).isEmpty())
    result.Loaded = LoadDraws(lottery, path, host);
  lottery.SetDrawRange();
  lottery.UpdateLottoClass();
  return result;
}
