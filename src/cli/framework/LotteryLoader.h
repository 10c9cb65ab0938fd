#pragma once
// Opens a draws file the way the desktop does (file-name rule, load, check), without settings.

#include <QString>

#include "cli/framework/ConsoleHost.h"
#include "engine/lottery/Lottery.h"

struct TLoadedLottery {
  TLottery Lottery;
  TDrawsLoad Loaded;
  bool Valid = false;  // a valid file name and a history that passed the check
};

TLoadedLottery LoadLotteryFile(const QString& path, TConsoleHost& host);
// Messages as the terminal shows them: the CR between message lines becomes a line end.
QString MessagesForTerminal(const QStringList& messages);
