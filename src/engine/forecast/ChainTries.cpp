#include "engine/forecast/ChainTries.h"

#include <QCryptographicHash>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// One group per history, named by a digest of its absolute path (the store's keys stay short
// and free of the path's characters).
QString KeyPath(const QString& historyPath) {
  const QByteArray path = QFileInfo(historyPath).absoluteFilePath().toUtf8();
  return u"Software\\Lotrix\\Backtest\\"_s +
         QString::fromLatin1(
             QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16));
}

constexpr auto kChains = u"Chains";

QStringList Chains(const TSettings& settings, const QString& historyPath) {
  return settings.ReadSettingAt(KeyPath(historyPath), QString::fromUtf16(kChains))
      .split(u' ', Qt::SkipEmptyParts);
}

}  // namespace

QByteArray ChainKey(const QString& availableBalls, const TPrognozFields& fields) {
  QString text = u"balls:"_s + availableBalls.simplified();
  const auto add = [&text](const QString& name, const TFilterField& field) {
    if (field.Checked) text += u'\n' + name + u':' + field.Text.simplified();
  };
  add(u"even"_s, fields.Chetnie);
  add(u"consecutive"_s, fields.Sleepy);
  add(u"sum"_s, fields.SumBalls);
  add(u"first-last"_s, fields.FirstBall);
  add(u"hot-cold"_s, fields.HotCold);
  add(u"differences"_s, fields.Differences);
  for (size_t i = 0; i < fields.AnyRange.size(); ++i)
    if (fields.AnyRange[i].Checked)
      text += u"\nany-range "_s + QString::number(i) + u':' + fields.AnyRange[i].Text.simplified() +
              u'/' + fields.AnyRangeWin[i].simplified();
  return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
}

int ChainTries(const TSettings& settings, const QString& historyPath) {
  return static_cast<int>(Chains(settings, historyPath).size());
}

int RecordChainTry(TSettings& settings, const QString& historyPath, const QByteArray& key) {
  QStringList chains = Chains(settings, historyPath);
  const QString chain = QString::fromLatin1(key);
  if (!chains.contains(chain) && chains.size() < kChainTriesKept) {
    chains.append(chain);
    settings.WriteSettingAt(KeyPath(historyPath), QString::fromUtf16(kChains), chains.join(u' '));
  }
  return std::max(1, static_cast<int>(chains.size()));
}

void ResetChainTries(TSettings& settings, const QString& historyPath) {
  settings.WriteSettingAt(KeyPath(historyPath), QString::fromUtf16(kChains), QString());
}
