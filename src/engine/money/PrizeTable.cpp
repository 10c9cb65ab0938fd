/*
 * Reads, checks and writes a game's prize table. ReadPrizeTable parses the JSON and checks its
 * shape in a fixed order (head, cash terms, tiers), stopping at the first fault and naming its
 * line or tier. PrizeTableFault then checks the amounts and each tier against a TLottery, and
 * ReadPrizeFile chains the two behind a size limit. PrizeTableJson writes the parsed fields back
 * over the kept Document, so keys the reader does not know survive a round trip. Find and
 * FindBonus pick the tier a ticket's matches win, with bonus tiers kept apart.
 */
#include "engine/money/PrizeTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include "engine/base/Language.h"
#include "engine/base/NumbersInText.h"
#include "engine/lottery/Spots.h"

using namespace Qt::StringLiterals;

namespace {

// Gives tr() the "PrizeTable" translation context for every message in this file.
struct TText {
  Q_DECLARE_TR_FUNCTIONS(PrizeTable)
};

// A prize table larger than this is no prize table (a game has a dozen tiers; keno ten spot
// counts of up to eleven each).
constexpr qsizetype kMaxPrizeFileBytes = 1024 * 1024;
constexpr qsizetype kMaxTiers = 1000;

// A value counts as an amount only if it is a JSON number, finite and within [0, most]; a string
// such as "10" or an absent key is refused.
bool IsAmount(const QJsonValue& value, double most = kMaxPrize) {
  return value.isDouble() && std::isfinite(value.toDouble()) && value.toDouble() >= 0 &&
         value.toDouble() <= most;
}

// A whole number 0 … 1000 of a tier's key (absent: 0); -1 when it is something else.
int TierCount(const QJsonObject& tier, const QString& key) {
  if (!tier.contains(key)) return 0;
  const QJsonValue value = tier.value(key);
  const double number = value.toDouble(-1);
  if (!value.isDouble() || number != std::floor(number) || number < 0 || number > 1000) return -1;
  return static_cast<int>(number);
}

// The tier's prize: a fixed amount, "jackpot", or a share with its estimate.
QString ReadTierPrize(const QJsonObject& json, TPrizeTier& tier) {
  const bool hasPrize = json.contains(u"prize"_s), hasShare = json.contains(u"share"_s);
  // Equality covers both faults at once: both keys given, or neither.
  if (hasPrize == hasShare)
    return TText::tr("it needs either \"prize\" (an amount or \"jackpot\") or \"share\".");
  if (hasPrize) {
    const QJsonValue prize = json.value(u"prize"_s);
    // toString() of a number is empty, so a numeric prize falls through to the amount check.
    if (prize.toString() == u"jackpot"_s) {
      tier.Kind = TPrizeKind::Jackpot;
      return {};
    }
    if (!IsAmount(prize))
      return TText::tr("its \"prize\" is neither an amount of 0 to %1 nor \"jackpot\".")
          .arg(AmountBoundText(kMaxPrize));
    tier.Prize = prize.toDouble();
    return {};
  }
  tier.Kind = TPrizeKind::Share;
  tier.Share = json.value(u"share"_s).toDouble(-1);
  // The share must lie strictly between 0 and 1; 0 and 1 themselves are refused, as is a
  // non-number, which reads as -1.
  if (!json.value(u"share"_s).isDouble() || tier.Share <= 0 || tier.Share >= 1)
    return TText::tr("its \"share\" is no fraction above 0 and below 1.");
  if (!IsAmount(json.value(u"estimate"_s)))
    return TText::tr("a share needs an \"estimate\" of what it pays, an amount of 0 to %1.")
        .arg(AmountBoundText(kMaxPrize));
  // The estimate is stored in Prize, so TPrizeTier::Value returns it for a share tier just as it
  // returns a fixed prize.
  tier.Prize = json.value(u"estimate"_s).toDouble();
  return {};
}

QString ReadTier(const QJsonValue& value, TPrizeTier& tier) {
  if (!value.isObject()) return TText::tr("it is not an object {\"main\": …}.");
  const QJsonObject json = value.toObject();
  tier.Main = TierCount(json, u"main"_s);
  tier.Second = TierCount(json, u"second"_s);
  tier.Spots = TierCount(json, u"spots"_s);
  // TierCount reads an absent key as 0, so "main" must be tested for presence separately; "second"
  // and "spots" may be left out.
  if (!json.contains(u"main"_s) || tier.Main < 0 || tier.Second < 0 || tier.Spots < 0)
    return TText::tr(
        "\"main\", \"second\" and \"spots\" are whole numbers of matches, and "
        "\"main\" is required.");
  if (json.contains(u"bonus"_s) && !json.value(u"bonus"_s).isBool())
    return TText::tr("\"bonus\" is true or false.");
  // An absent "bonus" reads as false.
  tier.Bonus = json.value(u"bonus"_s).toBool();
  if (tier.Spots > 0 && (tier.Second > 0 || tier.Bonus))
    return TText::tr("a keno tier (\"spots\") has no second pool and no bonus ball.");
  return ReadTierPrize(json, tier);
}

QString ReadTiers(const QJsonObject& json, TPrizeTable& table) {
  const QJsonArray tiers = json.value(u"tiers"_s).toArray();
  if (!json.value(u"tiers"_s).isArray() || tiers.isEmpty())
    return TText::tr("The prize table has no \"tiers\": a list of {\"main\": m, …}.");
  if (tiers.size() > kMaxTiers)
    return TText::tr("The prize table has %1 tiers; at most %2 are read.")
        .arg(tiers.size())
        .arg(kMaxTiers);
  // Duplicates are judged on (spots, main, second, bonus), so 5 main with the bonus and 5 main
  // without it are two distinct tiers.
  std::set<std::tuple<int, int, int, bool>> seen;
  for (qsizetype i = 0; i < tiers.size(); ++i) {
    TPrizeTier tier;
    // Tiers are numbered from 1 in messages, and the first faulty tier ends the read.
    if (const QString fault = ReadTier(tiers.at(i), tier); !fault.isEmpty())
      return TText::tr("The prize table's tier %1: %2").arg(i + 1).arg(fault);
    if (!seen.emplace(tier.Spots, tier.Main, tier.Second, tier.Bonus).second)
      return TText::tr("The prize table's tier %1 repeats the matches of an earlier tier.")
          .arg(i + 1);
    table.Tiers.push_back(tier);
  }
  return {};
}

// The line of a key's first mention in the text, for a message about its value.
int KeyLine(const QByteArray& text, const QString& key) {
  const qsizetype at = text.indexOf(u"\"%1\""_s.arg(key).toUtf8());
  return at < 0 ? 1 : LineOfOffset(text, at);
}

// The cash terms: each a number within its bounds, or refused with its line and why.
QString ReadCashTerms(const QJsonObject& json, const QByteArray& text, TPrizeTable& table) {
  // Field is a pointer to a TPrizeTable member, so one loop fills each optional term.
  struct TTerm {
    QString Key;
    std::optional<double> TPrizeTable::*Field;
    bool (*Fits)(double);
    QString Why;
  };
  const TTerm terms[] = {
      {u"cash_share"_s, &TPrizeTable::CashShare, [](double x) { return x > 0 && x <= 1; },
       TText::tr("fraction above 0 and at most 1 (the jackpot's cash value as a share of the "
                 "advertised one)")},
      {u"tax"_s, &TPrizeTable::Tax, [](double x) { return x >= 0 && x < 1; },
       TText::tr("fraction of 0 or more and below 1 (the share of every prize taken as tax)")},
      {u"sales"_s, &TPrizeTable::Sales, [](double x) { return x >= 0 && x <= kMaxSales; },
       TText::tr("count of 0 to %1 (the tickets sold in a draw besides the player's)")
           .arg(AmountBoundText(kMaxSales))}};
  for (const TTerm& term : terms) {
    if (!json.contains(term.Key)) continue;
    const QJsonValue value = json.value(term.Key);
    if (!value.isDouble() || !std::isfinite(value.toDouble()) || !term.Fits(value.toDouble()))
      return TText::tr("Line %1: the prize table's \"%2\" is no %3.")
          .arg(KeyLine(text, term.Key))
          .arg(term.Key, term.Why);
    // Only keys present are set; an absent term stays empty, which HasCashTerms reads as not
    // stated.
    table.*term.Field = value.toDouble();
  }
  return {};
}

QString ReadHead(const QJsonObject& json, TPrizeTable& table) {
  // An absent or non-numeric price fails IsAmount, so the price is required, and it must also be
  // above 0.
  if (!IsAmount(json.value(u"price"_s), kMaxPrice) || json.value(u"price"_s).toDouble() <= 0)
    return TText::tr(
               "The prize table's \"price\" (of one ticket) is no amount above 0 and at "
               "most %1.")
        .arg(AmountBoundText(kMaxPrice));
  table.Price = json.value(u"price"_s).toDouble();
  if (json.contains(u"jackpot"_s) && !IsAmount(json.value(u"jackpot"_s)))
    return TText::tr("The prize table's \"jackpot\" is no amount of 0 to %1.")
        .arg(AmountBoundText(kMaxPrize));
  // The jackpot is optional; an absent key reads as 0.
  table.Jackpot = json.value(u"jackpot"_s).toDouble();
  table.Currency = json.value(u"currency"_s).toString();
  table.Game = json.value(u"game"_s).toString();
  return {};
}

}  // namespace

// The bounds (up to 1e15) fit in int64 exactly, so the cast drops nothing.
QString AmountBoundText(double bound) { return CountText(static_cast<int64_t>(bound)); }

// Checks tables from any source against the upper bounds; a NaN or infinity counts as above its
// bound.
QString PrizeAmountsFault(const TPrizeTable& table) {
  const auto above = [](double amount, double bound) {
    return !std::isfinite(amount) || amount > bound;
  };
  if (above(table.Price, kMaxPrice))
    return TText::tr("The price of a ticket is above %1, the most this program takes.")
        .arg(AmountBoundText(kMaxPrice));
  if (above(table.Jackpot, kMaxPrize))
    return TText::tr("The jackpot is above %1, the most this program takes.")
        .arg(AmountBoundText(kMaxPrize));
  for (size_t i = 0; i < table.Tiers.size(); ++i)
    if (above(table.Tiers[i].Prize, kMaxPrize))
      return TText::tr("The prize of tier %1 is above %2, the most this program takes.")
          .arg(i + 1)
          .arg(AmountBoundText(kMaxPrize));
  return {};
}

int LineOfOffset(const QByteArray& text, qsizetype offset) {
  return 1 + static_cast<int>(text.left(offset).count('\n'));
}

bool TPrizeTable::Keno() const {
  return std::any_of(Tiers.begin(), Tiers.end(), [](const TPrizeTier& t) { return t.Spots > 0; });
}

QString TPrizeTable::Note() const { return Document.value(u"note"_s).toString().trimmed(); }

bool TPrizeTable::HasBonus() const {
  return std::any_of(Tiers.begin(), Tiers.end(), [](const TPrizeTier& t) { return t.Bonus; });
}

bool TPrizeTable::Pays(int spots) const {
  return std::any_of(Tiers.begin(), Tiers.end(),
                     [spots](const TPrizeTier& t) { return t.Spots == spots; });
}

// Only tiers of the game's own balls (Spots 0) are searched.
const TPrizeTier* TPrizeTable::FindBonus(int main) const {
  for (const TPrizeTier& tier : Tiers)
    if (tier.Bonus && tier.Spots == 0 && tier.Main == main) return &tier;
  return nullptr;
}

// Bonus tiers are excluded here, so a ticket with m main plus the bonus ball is looked up through
// FindBonus instead.
const TPrizeTier* TPrizeTable::Find(int spots, int main, int second) const {
  for (const TPrizeTier& tier : Tiers)
    if (!tier.Bonus && tier.Spots == spots && tier.Main == main && tier.Second == second)
      return &tier;
  return nullptr;
}

TPrizeTableRead ReadPrizeTable(const QByteArray& json) {
  TPrizeTableRead read;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError) {
    read.Fault = TText::tr("Line %1: %2 (the prize table is JSON).")
                     .arg(LineOfOffset(json, error.offset))
                     .arg(error.errorString());
    return read;
  }
  if (!document.isObject()) {
    read.Fault = TText::tr("The prize table is a JSON object {\"price\": …, \"tiers\": […]}.");
    return read;
  }
  // The document is kept before any check, so it is present even when a later step fails.
  read.Table.Document = document.object();
  read.Fault = ReadHead(read.Table.Document, read.Table);
  // Each step runs only if every earlier one passed, so a single fault, the first found, is
  // reported.
  if (read.Fault.isEmpty()) read.Fault = ReadCashTerms(read.Table.Document, json, read.Table);
  if (read.Fault.isEmpty()) read.Fault = ReadTiers(read.Table.Document, read.Table);
  return read;
}

QString GameKey(const TLottery& lottery) {
  // For 6 of 49 this gives "6x49"; a second pool of 1 of 26 appends "+1x26".
  QString key = u"%1x%2"_s.arg(lottery.BallsInDraw).arg(lottery.MaxBall);
  if (lottery.Second.Has())
    key += u"+%1x%2"_s.arg(lottery.Second.BallsInDraw).arg(lottery.Second.MaxBall);
  return key;
}

namespace {

QString TierFault(const TPrizeTier& tier, const TLottery& lottery) {
  if (tier.Spots > 0) {
    if (lottery.Second.Has())
      return TText::tr("keno tiers (\"spots\") are for a game of one pool.");
    // A keno tier may not ask for more spots than MaxSpots allows for the game, nor more hits than
    // spots.
    if (tier.Spots > MaxSpots(lottery)) return SpotsOutsideMessage(tier.Spots, lottery);
    if (tier.Main > tier.Spots)
      return TText::tr("%1 hits of %2 spots.").arg(tier.Main).arg(tier.Spots);
    return {};
  }
  if (tier.Main > lottery.BallsInDraw || tier.Second > lottery.Second.BallsInDraw)
    return TText::tr("%1 + %2 matches in a game of %3.")
        .arg(tier.Main)
        .arg(tier.Second)
        .arg(lottery.GameText());
  // A bonus tier is allowed only in a one-pool game and below a full main match: 5 of 6 plus the
  // bonus passes, 6 of 6 plus the bonus does not.
  if (tier.Bonus && (lottery.Second.Has() || tier.Main >= lottery.BallsInDraw))
    return TText::tr("a bonus ball beside %1 of %2 main balls.")
        .arg(tier.Main)
        .arg(lottery.BallsInDraw);
  return {};
}

}  // namespace

QString PrizeTableFault(const TPrizeTable& table, const TLottery& lottery) {
  if (QString fault = PrizeAmountsFault(table); !fault.isEmpty()) return fault;
  // An empty Game fits any draws; otherwise the comparison ignores case, so "6X49" matches "6x49".
  if (!table.Game.isEmpty() && table.Game.compare(GameKey(lottery), Qt::CaseInsensitive) != 0)
    return TText::tr("The prize table is for %1; these draws are %2.")
        .arg(table.Game, GameKey(lottery));
  for (size_t i = 0; i < table.Tiers.size(); ++i)
    if (const QString fault = TierFault(table.Tiers[i], lottery); !fault.isEmpty())
      return TText::tr("The prize table's tier %1 does not fit the game: %2").arg(i + 1).arg(fault);
  return {};
}

TPrizeTableRead ReadPrizeFile(const QString& path, const TLottery& lottery) {
  TPrizeTableRead read;
  const QFileInfo info(path);
  // The size is checked before opening; the read below also stops one byte past the limit, so a
  // source that is not a regular file is cut there too.
  if (info.isFile() && info.size() > kMaxPrizeFileBytes) {
    read.Fault = TText::tr("%1: a prize table is a small file; this one holds %2 bytes.")
                     .arg(path)
                     .arg(info.size());
    return read;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    read.Fault =
        TText::tr("%1: the prize table could not be read: %2").arg(path, file.errorString());
    return read;
  }
  read = ReadPrizeTable(file.read(kMaxPrizeFileBytes + 1));
  if (read.Fault.isEmpty()) read.Fault = PrizeTableFault(read.Table, lottery);
  // Any fault, whether from parsing or from the game check, is prefixed with the file's path.
  if (!read.Fault.isEmpty()) read.Fault = u"%1: %2"_s.arg(path, read.Fault);
  return read;
}

QByteArray PrizeTableJson(const TPrizeTable& table) {
  // Starting from Document keeps every unknown key, while the known ones are overwritten from the
  // fields.
  QJsonObject json = table.Document;
  json.insert(u"price"_s, table.Price);
  if (!table.Currency.isEmpty()) json.insert(u"currency"_s, table.Currency);
  json.insert(u"jackpot"_s, table.Jackpot);
  const std::pair<QString, std::optional<double>> terms[] = {
      {u"cash_share"_s, table.CashShare}, {u"tax"_s, table.Tax}, {u"sales"_s, table.Sales}};
  // An absent term is removed, so the Document cannot bring back a value the table no longer
  // holds.
  for (const auto& [key, value] : terms)
    if (value)
      json.insert(key, *value);
    else
      json.remove(key);
  QJsonArray tiers;
  for (const TPrizeTier& tier : table.Tiers) {
    QJsonObject row{{u"main"_s, tier.Main}};
    // A keno tier writes "spots" and never "second", matching ReadTier's rule that a keno tier has
    // no second pool.
    if (tier.Spots > 0)
      row.insert(u"spots"_s, tier.Spots);
    else
      row.insert(u"second"_s, tier.Second);
    if (tier.Bonus) row.insert(u"bonus"_s, true);
    if (tier.Kind == TPrizeKind::Jackpot) row.insert(u"prize"_s, u"jackpot"_s);
    if (tier.Kind == TPrizeKind::Fixed) row.insert(u"prize"_s, tier.Prize);
    // A share tier writes its estimate back from Prize, where ReadTierPrize stored it.
    if (tier.Kind == TPrizeKind::Share) {
      row.insert(u"share"_s, tier.Share);
      row.insert(u"estimate"_s, tier.Prize);
    }
    tiers.append(row);
  }
  json.insert(u"tiers"_s, tiers);
  return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

QString PrizesPathFor(const QString& drawsPath) {
  return BesideDraws(drawsPath, u".prizes.json"_s);
}

QString MoneyText(double amount, const QString& currency) {
  // The amount is always shown with two decimals; the currency is appended after a space only when
  // one is given.
  const QString number = NumberText(amount, 2);
  return currency.isEmpty() ? number : number + u' ' + currency;
}
