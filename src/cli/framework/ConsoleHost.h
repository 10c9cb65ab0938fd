#pragma once
// The host of lotrix-cli: messages are collected (and the caller decides where they go),
// dialogs are never shown (a script cannot answer them), the clipboard is stdin/stdout.

#include <QElapsedTimer>
#include <QStringList>

#include "engine/base/Host.h"

class TConsoleHost : public THost {
public:
  QStringList Messages;

  void ShowMessage(const QString& text) override { Messages.append(text); }
  QString AskOpenFile(const QString&) override { return {}; }
  QString AskSaveFile() override { return {}; }
  QString ClipboardText() override;
  void SetClipboardText(const QString& text) override;
  QChar DecimalSeparator() const override;

  // A long run's progress on stderr when that is a terminal and neither Quiet nor the run's
  // --quiet is set: the task, a bar, the count and an estimate of the time left. Long loops
  // call it from one thread at a time; EndProgress ends the bar's line.
  bool Progress(int64_t done, int64_t total) override;
  void EndProgress();
  // A line on stderr before a long run (what it will walk), under the same conditions.
  void Announce(const QString& text);
  QString Task;
  bool Quiet = false;

private:
  bool Shows() const;  // whether progress and announcements go to stderr
  QElapsedTimer m_started;
  int m_shownPermille = -1;
  qint64 m_shownAt = 0;
};
