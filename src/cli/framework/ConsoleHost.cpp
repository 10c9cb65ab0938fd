#include "cli/framework/ConsoleHost.h"

#include <unistd.h>

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cstdio>

#include "cli/framework/Command.h"
#include "cli/framework/CommonOptions.h"
#include "engine/base/Language.h"
#include "engine/document/ReportPane.h"

using namespace Qt::StringLiterals;

QString TConsoleHost::ClipboardText() {
  QFile in;
  if (!in.open(stdin, QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(in.readAll());
}

void TConsoleHost::SetClipboardText(const QString& text) {
  QFile out;
  if (out.open(stdout, QIODevice::WriteOnly)) out.write(text.toUtf8());
}

QChar TConsoleHost::DecimalSeparator() const {
  // English and German write their own; Russian the system's, as the reports always did.
  if (CurrentLanguage() != TLanguage::Russian) return DecimalSign();
  const QString point = QLocale::system().decimalPoint();
  return point.isEmpty() ? QLatin1Char('.') : point.front();
}

namespace {

QString Grouped(int64_t value) { return CountText(value); }

QString TimeLeft(qint64 ms) {
  const qint64 seconds = (ms + 999) / 1000;
  if (seconds < 60) return TCli::tr("%1 s").arg(seconds);
  if (seconds < 3600) return TCli::tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
  return TCli::tr("%1 h %2 min").arg(seconds / 3600).arg(seconds / 60 % 60);
}

bool StderrIsTerminal() {
  static const bool terminal = isatty(fileno(stderr)) != 0;
  return terminal;
}

}  // namespace

bool TConsoleHost::Shows() const { return !Quiet && !QuietRun() && StderrIsTerminal(); }

void TConsoleHost::Announce(const QString& text) {
  if (Shows()) std::fputs((text + u'\n').toLocal8Bit().constData(), stderr);
}

bool TConsoleHost::Progress(int64_t done, int64_t total) {
  if (!Shows() || total <= 0) return true;
  if (!m_started.isValid()) m_started.start();
  const int permille = static_cast<int>(std::min<int64_t>(done, total) * 1000 / total);
  const qint64 now = m_started.elapsed();
  // A new tenth of a per cent, at most four times a second.
  if (permille == m_shownPermille || (now - m_shownAt < 250 && permille < 1000)) return true;
  m_shownPermille = permille;
  m_shownAt = now;
  constexpr int kWidth = 30;
  const int filled = permille * kWidth / 1000;
  QString line = u"\r"_s + (Task.isEmpty() ? u"lotrix-cli"_s : Task) + u" ["_s +
                 QString(filled, u'#') + QString(kWidth - filled, u' ') + u"] "_s +
                 u"%1 %"_s.arg(permille / 10, 3) + u"  "_s + Grouped(done) + u" / "_s +
                 Grouped(total);
  if (done > 0 && now >= 1000)
    line += u"  ~"_s + TimeLeft(now * (total - done) / done) + TCli::tr(" left");
  std::fputs((line + u"   "_s).toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
  return true;
}

void TConsoleHost::EndProgress() {
  if (m_shownPermille >= 0) std::fputs("\n", stderr);
  m_shownPermille = -1;
  m_started.invalidate();
}
