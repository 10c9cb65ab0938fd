/*
 * Counts the distinct filter chains backtested on one history, keeping the list in the settings
 * under a group derived from the history's path. ChainKey reduces a chain to a short hex digest of
 * its canonical filter-set bytes. RecordChainTry adds a key only when it is new, ChainTries reads
 * the count, and ResetChainTries empties the list.
 */
#include "engine/forecast/ChainTries.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include "engine/forecast/FilterSet.h"

using namespace Qt::StringLiterals;

namespace {

// One group per history, named by a digest of its absolute path (the store's keys stay short
// and free of the path's characters).
QString KeyPath(const QString& historyPath) {
  // The absolute path is hashed, so relative and absolute spellings of one file share a group;
  // only the first 16 hex digits of the SHA-1 are kept.
  const QByteArray path = QFileInfo(historyPath).absoluteFilePath().toUtf8();
  return u"Software\\Lotrix\\Backtest\\"_s +
         QString::fromLatin1(
             QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16));
}

constexpr auto kChains = u"Chains";

// The stored value is the keys joined by single spaces. SkipEmptyParts makes an empty value, as
// ResetChainTries writes, read as zero chains.
QStringList Chains(const TSettings& settings, const QString& historyPath) {
  return settings.ReadSettingAt(KeyPath(historyPath), QString::fromUtf16(kChains))
      .split(u' ', Qt::SkipEmptyParts);
}

}  // namespace

QByteArray ChainKey(const QString& availableBalls, const TPrognozFields& fields) {
  // The set's canonical form, an unticked filter's text left out (it filters nothing).
  TFilterSet chain{QString(), availableBalls.simplified(), fields};
  const TPrognozFields defaults;
  // The Checked flag itself stays in the key, so ticking a filter is still a different chain.
  const auto plain = [](TFilterField& field, const TFilterField& standard) {
    field.Text = field.Checked ? field.Text.simplified() : standard.Text;
  };
  TPrognozFields& f = chain.Fields;
  plain(f.Chetnie, defaults.Chetnie);
  plain(f.Sleepy, defaults.Sleepy);
  plain(f.SumBalls, defaults.SumBalls);
  plain(f.FirstBall, defaults.FirstBall);
  plain(f.HotCold, defaults.HotCold);
  plain(f.Differences, defaults.Differences);
  for (size_t i = 0; i < f.AnyRange.size(); ++i) {
    plain(f.AnyRange[i], defaults.AnyRange[i]);
    // An unticked any-range also drops its win text, because the default for it here is an empty
    // string.
    f.AnyRangeWin[i] = f.AnyRange[i].Checked ? f.AnyRangeWin[i].simplified() : QString();
  }
  return QCryptographicHash::hash(FilterSetKey(chain), QCryptographicHash::Sha1).toHex().left(16);
}

int ChainTries(const TSettings& settings, const QString& historyPath) {
  return static_cast<int>(Chains(settings, historyPath).size());
}

int RecordChainTry(TSettings& settings, const QString& historyPath, const QByteArray& key) {
  QStringList chains = Chains(settings, historyPath);
  const QString chain = QString::fromLatin1(key);
  // The settings are written only when the list grows. A repeated key, or a new one once
  // kChainTriesKept are stored, leaves it unchanged. With "a b" stored, key c gives "a b c" and
  // returns 3; key a returns 2.
  if (!chains.contains(chain) && chains.size() < kChainTriesKept) {
    chains.append(chain);
    settings.WriteSettingAt(KeyPath(historyPath), QString::fromUtf16(kChains), chains.join(u' '));
  }
  // At least 1, matching JudgeBacktest's treatment of tries below 1.
  return std::max(1, static_cast<int>(chains.size()));
}

void ResetChainTries(TSettings& settings, const QString& historyPath) {
  settings.WriteSettingAt(KeyPath(historyPath), QString::fromUtf16(kChains), QString());
}
