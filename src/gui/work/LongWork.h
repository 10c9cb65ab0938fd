#pragma once
// Long work off the GUI thread. A report job fills a pane on a worker thread; the GUI thread
// shows the finished pane (the result pane's view paints it as it is, no copy). A listing that
// reports its progress while it writes shows its lines as they come. While a job runs the busy
// state holds (TSetBusy), a progress bar and a Cancel button are shown, and IsRunning() tells the
// controller to refuse further commands, so two reports never write into one pane.

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/base/Host.h"
#include "engine/document/ReportPane.h"
#include "gui/work/ControlDef.h"

class QProgressBar;
class QPushButton;
class TSetBusy;

// The host a job sees on its worker thread: messages are collected and shown by the GUI
// thread afterwards, dialogs are answered "cancel", the clipboard is a copy taken at the
// start, and Progress() reports to the progress bar and carries the Cancel button's answer.
// Called on the job's own thread, Progress also hands the lines written so far to the GUI
// thread (a few times a second), for a listing to show while it grows.
class TWorkerHost : public THost {
public:
  TWorkerHost(QString clipboard, QChar separator, std::atomic<bool>& cancel,
              const TReportPane& pane);
  void ShowMessage(const QString& text) override;
  QString AskOpenFile(const QString&) override { return {}; }
  QString AskSaveFile() override { return {}; }
  QString ClipboardText() override { return m_clipboard; }
  void SetClipboardText(const QString& text) override;
  QChar DecimalSeparator() const override { return m_separator; }
  bool Progress(int64_t done, int64_t total) override;
  // The job runs on this thread from now on.
  void StartJob() { m_jobThread = std::this_thread::get_id(); }
  // The lines handed over since the last call (GUI thread).
  TReportPane TakeNewLines();

  QStringList Messages;  // read by the GUI thread after the job
  QString ClipboardOut;  // set when the job wrote the clipboard
  bool ClipboardWritten = false;
  std::atomic<int> Permille{-1};  // progress in 1/1000, -1 while unknown

private:
  void HandOverLines();

  QString m_clipboard;
  QChar m_separator;
  std::atomic<bool>& m_cancel;
  const TReportPane& m_pane;  // written by the job
  std::thread::id m_jobThread;
  int m_handedOver = 0;  // lines of m_pane handed over
  std::chrono::steady_clock::time_point m_lastHandOver = std::chrono::steady_clock::now();
  std::mutex m_newLinesMutex;
  TReportPane m_newLines;
  bool m_linesWrittenOver = false;  // the job rewrote lines it had handed over
};

struct TWorkResult {
  TReportPane Pane;
  bool Cancelled = false;
  QStringList Messages;
  bool ClipboardWritten = false;
  QString ClipboardOut;
};

using TPaneJob = std::function<void(THost& host, TReportPane& pane)>;

class TLongWork : public QObject {
  Q_OBJECT
public:
  // `window` holds the controls the busy state disables (those `controls` mark Busy); the
  // progress bar and the Cancel button are the caller's widgets (shown only while work runs).
  TLongWork(QWidget* window, TControlTables controls, QProgressBar* progress, QPushButton* cancel);
  ~TLongWork() override;

  bool IsRunning() const { return m_running; }
  // Starts the job unless one is running (returns false then). `done` runs on the GUI
  // thread with the result, after the busy state has ended. A job that `keepsOnCancel` is
  // only asked to stop by Cancel, and the pane it leaves is shown (a search's best so far).
  bool Start(TPaneJob job, std::function<void(TWorkResult&)> done, QWidget* panel = nullptr,
             QString clipboard = {}, QChar separator = QLatin1Char('.'),
             bool keepsOnCancel = false);
  // Where the lines a job writes go while it runs (the result pane's growing listing).
  void SetLinesSink(std::function<void(TReportPane&& lines)> sink) { m_sink = std::move(sink); }
  void Cancel();
  // Blocks until the running job (if any) is finished and delivered. For tests and exit.
  void WaitForFinished();

Q_SIGNALS:
  void Finished();

private:
  void Deliver();
  void UpdateProgress();
  void ShowNewLines();

  QWidget* m_window;
  TControlTables m_controls;
  QPointer<QProgressBar> m_progress;
  QPointer<QPushButton> m_cancelButton;
  QFutureWatcher<void> m_watcher;
  std::atomic<bool> m_cancel{false};   // the job is asked to stop (its host's Progress)
  std::atomic<bool> m_discard{false};  // its pane is not wanted
  bool m_keepsOnCancel = false;
  std::unique_ptr<TWorkerHost> m_host;
  std::unique_ptr<TWorkResult> m_result;
  std::unique_ptr<TSetBusy> m_busy;
  std::function<void(TWorkResult&)> m_done;
  std::function<void(TReportPane&& lines)> m_sink;
  bool m_running = false;
  int m_timerId = 0;

protected:
  void timerEvent(QTimerEvent* event) override;
};
