#include "cli/framework/MoneyOptions.h"

#include "cli/framework/Command.h"
#include "engine/tools/Calculators.h"

using namespace Qt::StringLiterals;

QString PrizesHelp() {
  return TCli::tr(
      "The game's prize table (JSON: price, currency, jackpot, tiers; the window "
      "reads NAME.prizes.json beside the draws file): money beside the matches");
}

QString JackpotHelp() {
  return TCli::tr(
      "J: the jackpot as advertised, which the prize table's jackpot tier pays (default: the "
      "table's)");
}

std::shared_ptr<const TPrizeTable> ReadPrizesOption(const QString& command, const QString& path,
                                                    const TLottery& lottery) {
  TPrizeTableRead read = ReadPrizeFile(path, lottery);
  if (read.Fault.isEmpty()) return std::make_shared<const TPrizeTable>(std::move(read.Table));
  Err() << "lotrix-cli " << command << ": " << read.Fault << '\n' << Qt::flush;
  return nullptr;
}

bool ReadPrizesOfGame(const QCommandLineParser& parser, const QString& command,
                      const TLottery* game, TSetMoney& money) {
  if (!parser.isSet(u"prizes"_s)) return true;
  if (game == nullptr) {
    Err() << "lotrix-cli " << command << ": "
          << TCli::tr("--prizes needs --game naming the game it is for") << '\n'
          << Qt::flush;
    return false;
  }
  money.Prizes = ReadPrizesOption(command, parser.value(u"prizes"_s), *game);
  return money.Prizes != nullptr;
}

std::optional<double> ReadJackpotOption(const QString& command, const QString& text, bool* ok) {
  const std::optional<double> jackpot = ReadDecimalText(text);
  *ok = jackpot && *jackpot >= 0 && *jackpot <= kMaxPrize;
  if (*ok) return jackpot;
  Err() << "lotrix-cli " << command << ": --jackpot: "
        << TCli::tr("\"%1\" is no amount of 0 to %2.").arg(text, AmountBoundText(kMaxPrize)) << '\n'
        << Qt::flush;
  return std::nullopt;
}
