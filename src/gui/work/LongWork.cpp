/*
 * Runs a pane job on the thread pool and brings its result back to the GUI thread. Start builds
 * the busy guard, the result and a TWorkerHost that shares the cancel flag and reads the pane the
 * job writes. A 100 ms timer then moves progress into the bar and the handed-over lines into the
 * sink. The watcher's finished signal, or WaitForFinished, calls Deliver, which ends the busy
 * state, copies the host's messages and clipboard into the result and only then calls done.
 */
#include "gui/work/LongWork.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimerEvent>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "gui/work/BusyState.h"

TWorkerHost::TWorkerHost(QString clipboard, QChar separator, std::atomic<bool>& cancel,
                         const TReportPane& pane)
    : m_clipboard(std::move(clipboard)), m_separator(separator), m_cancel(cancel), m_pane(pane) {}

void TWorkerHost::ShowMessage(const QString& text) { Messages.append(text); }

void TWorkerHost::SetClipboardText(const QString& text) {
  ClipboardOut = text;
  ClipboardWritten = true;
  m_clipboard = text;
}

bool TWorkerHost::Progress(int64_t done, int64_t total) {
  // 250 done of 1000 gives 250 per mille; the clamp keeps a count past the total at 1000.
  if (total > 0)
    Permille.store(static_cast<int>(std::clamp<int64_t>(done * 1000 / total, 0, 1000)));
  // Only the job's own thread slices the pane; a call from any other thread just reports progress
  // and reads the cancel flag.
  if (std::this_thread::get_id() == m_jobThread) HandOverLines();
  return !m_cancel.load();
}

void TWorkerHost::HandOverLines() {
  // The first lines at once, then every 100 ms: the listing grows without a copy per call.
  const auto now = std::chrono::steady_clock::now();
  if (m_handedOver > 0 && now - m_lastHandOver < std::chrono::milliseconds(100)) return;
  const int count = m_pane.LineCount();
  if (count < m_handedOver) m_linesWrittenOver = true;  // cleared and rewritten: wait for the end
  if (m_linesWrittenOver || count == m_handedOver) return;
  TReportPane lines = m_pane.Slice(m_handedOver, count - m_handedOver);
  m_handedOver = count;
  m_lastHandOver = now;
  const std::lock_guard lock(m_newLinesMutex);  // held only while the storage moves
  m_newLines.Append(std::move(lines));
}

TReportPane TWorkerHost::TakeNewLines() {
  const std::lock_guard lock(m_newLinesMutex);
  // An empty pane is left behind, so each line reaches the sink once.
  return std::exchange(m_newLines, TReportPane());
}

TLongWork::TLongWork(QWidget* window, TControlTables controls, QProgressBar* progress,
                     QPushButton* cancel)
    : QObject(window),
      m_window(window),
      m_controls(std::move(controls)),
      m_progress(progress),
      m_cancelButton(cancel) {
  connect(&m_watcher, &QFutureWatcher<void>::finished, this, &TLongWork::Deliver);
  if (m_cancelButton) connect(m_cancelButton, &QPushButton::clicked, this, &TLongWork::Cancel);
  if (m_progress) m_progress->hide();
  if (m_cancelButton) m_cancelButton->hide();
}

// The cancel flag makes a job that polls Progress stop soon; the wait is needed because the job
// still holds pointers to the host and the result.
TLongWork::~TLongWork() {
  m_cancel.store(true);
  m_discard.store(true);
  m_watcher.waitForFinished();
}

bool TLongWork::Start(TPaneJob job, std::function<void(TWorkResult&)> done, QWidget* panel,
                      QString clipboard, QChar separator, bool keepsOnCancel) {
  if (m_running) return false;
  m_running = true;
  m_cancel.store(false);
  m_discard.store(false);
  m_keepsOnCancel = keepsOnCancel;
  m_done = std::move(done);
  m_busy = std::make_unique<TSetBusy>(m_window, m_controls, panel);
  m_result = std::make_unique<TWorkResult>();
  // The host keeps a reference to m_result->Pane, the very pane the job writes, so HandOverLines
  // can slice it while it grows.
  m_host = std::make_unique<TWorkerHost>(std::move(clipboard), separator, m_cancel, m_result->Pane);
  if (m_progress) {
    m_progress->setRange(0, 0);  // unknown until the job reports
    m_progress->show();
  }
  if (m_cancelButton) {
    m_cancelButton->setEnabled(true);
    m_cancelButton->show();
  }
  m_timerId = startTimer(100);

  TWorkerHost* host = m_host.get();
  TWorkResult* result = m_result.get();
  // Raw pointers are captured: m_host and m_result live until Deliver, which only goes on once the
  // future has finished.
  m_watcher.setFuture(QtConcurrent::run([job = std::move(job), host, result] {
    host->StartJob();
    job(*host, result->Pane);
  }));
  return true;
}

void TLongWork::Cancel() {
  if (!m_running) return;
  m_cancel.store(true);
  // Without keepsOnCancel the pane is discarded too: ShowNewLines stops feeding the sink and the
  // result comes back Cancelled.
  if (!m_keepsOnCancel) m_discard.store(true);
  if (m_cancelButton) m_cancelButton->setEnabled(false);
}

void TLongWork::WaitForFinished() {
  if (!m_running) return;
  m_watcher.waitForFinished();
  // The watcher reports through the event loop; deliver at once instead of waiting for it.
  Deliver();
}

void TLongWork::timerEvent(QTimerEvent* event) {
  if (event->timerId() != m_timerId) return;
  UpdateProgress();
  ShowNewLines();
}

void TLongWork::ShowNewLines() {
  if (!m_host || !m_sink || m_discard.load()) return;
  if (TReportPane lines = m_host->TakeNewLines(); !lines.IsEmpty()) m_sink(std::move(lines));
}

void TLongWork::UpdateProgress() {
  if (!m_progress || !m_host) return;
  const int permille = m_host->Permille.load();
  // The bar stays in its busy range 0..0 until the job first reports a total.
  if (permille < 0) return;
  m_progress->setRange(0, 1000);
  m_progress->setValue(permille);
}

void TLongWork::Deliver() {
  // Already delivered (WaitForFinished, then the watcher's signal), or a late signal of an
  // earlier job while a new one runs.
  if (!m_running || !m_watcher.future().isFinished()) return;
  m_running = false;
  if (m_timerId != 0) killTimer(m_timerId);
  m_timerId = 0;
  if (m_progress) m_progress->hide();
  if (m_cancelButton) m_cancelButton->hide();
  m_busy.reset();
  // Cancelled follows m_discard, not m_cancel: a keepsOnCancel job that was cancelled returns
  // Cancelled false, and its pane is shown.
  m_result->Cancelled = m_discard.load();
  m_result->Messages = m_host->Messages;
  m_result->ClipboardWritten = m_host->ClipboardWritten;
  m_result->ClipboardOut = m_host->ClipboardOut;
  // Result and callback are moved out and the host released before done runs, so done may call
  // Start again for a new job.
  auto result = std::move(m_result);
  m_host.reset();
  auto done = std::move(m_done);
  if (done) done(*result);
  Q_EMIT Finished();
}
