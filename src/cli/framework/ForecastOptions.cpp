#include "cli/framework/ForecastOptions.h"

#include <QDir>
#include <QFileInfo>

#include "cli/framework/Command.h"
#include "cli/framework/PdfOutput.h"
#include "engine/base/Combinatorics.h"
#include "engine/document/ReportPane.h"
#include "engine/forecast/AvailableBallsFault.h"
#include "engine/forecast/ForecastRun.h"
#include "engine/forecast/LotteryMenus.h"
#include "engine/forecast/PrognozExt.h"

using namespace Qt::StringLiterals;

QString AnyRangeHelp() {
  return u"  --any-range I TEXT WINTEXT  "_s +
         TCli::tr(
             "Ticks any-range filter I (0..9) with the ball set TEXT\n"
             "                              and the allowed numbers of its balls WINTEXT. "
             "Repeatable.\n");
}

bool TakeAnyRanges(const QString& command, QStringList& arguments, TFilterArguments& taken) {
  for (qsizetype i = 1; i < arguments.size();) {
    if (arguments[i] != u"--any-range") {
      ++i;
      continue;
    }
    bool number = false;
    const int index = i + 1 < arguments.size() ? arguments[i + 1].toInt(&number) : -1;
    if (i + 3 >= arguments.size() || !number || index < 0 || index > 9) {
      Err() << TCli::tr("lotrix-cli %1: --any-range needs I (0..9), TEXT and WINTEXT").arg(command)
            << '\n'
            << Qt::flush;
      return false;
    }
    taken.AnyRanges.push_back({index, arguments[i + 2], arguments[i + 3]});
    arguments.remove(i, 4);
  }
  return true;
}

void ApplyAnyRanges(const TFilterArguments& taken, TPrognozFields& fields) {
  for (const TAnyRangeArgument& range : taken.AnyRanges) {
    At(fields.AnyRange, range.Index) = {true, range.Text};
    At(fields.AnyRangeWin, range.Index) = range.Win;
  }
}

int ReadFilterSetOption(const QString& path, TFilterArguments& taken, QString& availableBalls,
                        TPrognozFields& fields) {
  TFilterSetRead read = ReadFilterSetFile(path);
  if (!read.Set) {
    Err() << "lotrix-cli: " << read.Fault << '\n' << Qt::flush;
    return kExitInvalidData;
  }
  availableBalls = read.Set->AvailableBalls;
  fields = read.Set->Fields;
  taken.SetName = read.Set->Name;
  return kExitOk;
}

int SaveFilterSet(const TFilterArguments& taken, const QString& availableBalls,
                  const TPrognozFields& fields, const QString& drawsPath) {
  if (taken.SavePath.isEmpty()) return kExitOk;
  if (OverwriteRefused(taken.SavePath, TFileKind::FilterSet, drawsPath)) return kExitInvalidData;
  // A set keeps the name it was read with; a new one is named after its file.
  const QString name =
      taken.SetName.isEmpty() ? QFileInfo(taken.SavePath).completeBaseName() : taken.SetName;
  const TWriteOutcome outcome = WriteFilterSetFile(taken.SavePath, {name, availableBalls, fields});
  if (outcome.Written) return kExitOk;
  Err() << TCli::tr("lotrix-cli: the filter set was not saved to %1: %2")
               .arg(QDir::toNativeSeparators(taken.SavePath), outcome.Reason)
        << '\n'
        << Qt::flush;
  return kExitInvalidData;
}

const TFilterOptionDef kFilterOptions[6] = {
    {u"even",
     QT_TRANSLATE_NOOP("TCli", "Filter 01: allowed numbers of even balls, e.g. \" 1 .. 4\"."),
     &TPrognozFields::Chetnie},
    {u"consecutive",
     QT_TRANSLATE_NOOP("TCli", "Filter 02: allowed numbers of consecutive pairs, e.g. \" 0 1\"."),
     &TPrognozFields::Sleepy},
    {u"sum", QT_TRANSLATE_NOOP("TCli", "Filter 03: allowed sums, e.g. \" 72 .. 107 120 .. 124\"."),
     &TPrognozFields::SumBalls},
    {u"first-last",
     QT_TRANSLATE_NOOP("TCli", "Filter 04: first / last ball, e.g. \" 1 .. 10 / 25 .. 36\"."),
     &TPrognozFields::FirstBall},
    {u"hot-cold",
     QT_TRANSLATE_NOOP("TCli", "Filter 05: hot/warm/cold codes, e.g. \"212  122  0XX\"."),
     &TPrognozFields::HotCold},
    {u"differences",
     QT_TRANSLATE_NOOP("TCli", "Filter 06: difference zone codes, e.g. \"211  121  0XX\"."),
     &TPrognozFields::Differences},
};

int CheckFilterFields(const QString& command, const TPrognozFields& fields) {
  const std::optional<TFilterFault> fault = FilterFieldsFault(fields);
  if (!fault) return kExitOk;
  const QString option =
      fault->Filter < 10
          ? QString::fromUtf16(At(kFilterOptions, fault->Filter - 1).Name)
          : u"any-range %1 %2"_s.arg(fault->Filter - 10).arg(fault->Win ? u"WINTEXT"_s : u"TEXT"_s);
  Err() << u"lotrix-cli %1: --%2: %3"_s.arg(command, option, fault->Reason) << '\n' << Qt::flush;
  return kExitUsage;
}

int CheckAvailableBalls(const QString& command, const QString& text, const TLottery& lottery) {
  const std::optional<QString> fault =
      AvailableBallsFault(text, lottery.MaxBall, lottery.BallsInDraw);
  if (!fault) return kExitOk;
  Err() << u"lotrix-cli %1: --available: %2"_s.arg(command, *fault) << '\n' << Qt::flush;
  return kExitUsage;
}

int LoadForecastLottery(const QString& command, const QString& path, TConsoleHost& host,
                        TLoadedLottery& loaded) {
  loaded = LoadLotteryFile(path, host);
  if (!loaded.Valid) {
    Err() << MessagesForTerminal(host.Messages) << Qt::flush;
    return kExitInvalidData;
  }
  const TLottery& lottery = loaded.Lottery;
  if (const std::optional<QString> refusal = ForecastRefusal(lottery)) {
    Err() << u"lotrix-cli "_s << command << u": "_s << *refusal << '\n' << Qt::flush;
    return kExitInvalidData;
  }
  return kExitOk;
}
