// The forecast commands of the controller: "New" and "Show" of PanelMain run the engine's
// RunForecast / ShowForecast in the background job, with the progress bar and Cancel, and
// the fields the run read are written back in their normal form when it has ended; "Wheel the
// survivors" wheels the last forecast's survivors the same way.
#include <QApplication>
#include <QLineEdit>
#include <chrono>

#include "engine/document/ReportPane.h"
#include "engine/lottery/SecondPlay.h"
#include "engine/wheels/SurvivorWheel.h"
#include "gui/app/MainWindow.h"
#include "gui/controller/Controller.h"
#include "gui/panels/PanelMain.h"
#include "gui/panels/PanelMoney.h"
#include "gui/panels/forecast/PanelForecast.h"
#include "gui/result/PanelShowResult.h"

using namespace Qt::StringLiterals;

namespace {

// The shown selection's cost and expected value: its tickets as played (with the second pool's
// balls, the count the report states); noted as the set shown last.
void ShowForecastValue(const TPanelMoney& money, const TLottery* lottery,
                       const TForecastState& state, TForecastShown shown, TReportPane& pane,
                       TShownSets& sets) {
  if (shown == TForecastShown::None) return;
  const TCombinationTable& table = state.MainPrognoz.ExportTable;
  const int64_t played = PlayedCount(table.RowCount(), state.Second);
  ShowPanelValue(money, lottery, {played, 0}, pane);
  sets.Note(
      *lottery, played, [&] { return PlaySecondPool(table.ToRows(), state.Second); },
      state.Second.Chosen() ? table.RowLength() : 0);
}

}  // namespace

void TController::RunForecastCommand() {
  if (m_work->IsRunning()) {
    QApplication::beep();
    return;
  }
  // The parameters travel with the job, which rewrites the texts it read in normal form.
  auto params = std::make_shared<TForecastParams>();
  m_form.PanelMain->FillForecastParams(*params);
  params->Fields = m_form.Panel<TPanelPrognoz>()->Fields();
  // "New" discards the previous forecast; the job fills the new one, which nothing else
  // touches while it runs (every other command is refused meanwhile).
  m_forecast = std::make_shared<TForecastState>();
  m_form.PanelMain->SetForecastShown(false);
  std::shared_ptr<TForecastState> state = m_forecast;
  const TLottery* lottery = &m_lottery;
  const int nextTira = params->NextTira;
  TPanelMoney money = ReadPanelMoney(lottery, DrawsPath());

  const bool started = RunReport(
      [lottery, params, state, money = std::move(money), sets = m_shownSets](THost& host,
                                                                             TReportPane& pane) {
        const TForecastRunResult result = RunForecast(*lottery, *params, *state, pane, host);
        ShowForecastValue(money, lottery, *state, result.Shown, pane, *sets);
      },
      m_form.Panel<TPanelPrognoz>(),
      [this, params, state](bool cancelled) {
        if (cancelled) {
          // No half result: no forecast, no showing, the fields as the user left them; the
          // pane says that the forecast was cancelled.
          m_forecast = std::make_shared<TForecastState>();
          TReportPane cancelledPane;
          cancelledPane.AddLine(tr("The forecast was cancelled."));
          m_form.PanelShowResult->ShowPane(cancelledPane);
          return;
        }
        m_form.SetAvailableBalls(params->AvailableBalls);
        m_form.Panel<TPanelPrognoz>()->SetFieldTexts(params->Fields);
        m_form.PanelMain->SetForecastShown(!state->MainPrognoz.PrognozTable.IsEmpty());
      },
      {}, false, [this] { RunForecastCommand(); });
  if (!started) return;
  // The title stays in the pane while the forecast is computed.
  TReportPane title;
  WriteForecastTitle(nextTira, title);
  m_form.PanelShowResult->ShowPane(title);
}

void TController::ShowForecastCommand() {
  if (m_work->IsRunning()) {
    QApplication::beep();
    return;
  }
  TForecastParams params;
  m_form.PanelMain->FillForecastParams(params);
  std::shared_ptr<TForecastState> state = m_forecast;
  const TLottery* lottery = &m_lottery;
  RunReport(
      [lottery, params, state, money = ReadPanelMoney(lottery, DrawsPath()), sets = m_shownSets](
          THost& host, TReportPane& pane) {
        const TForecastShown shown = ShowForecast(*lottery, params, *state, pane, host);
        ShowForecastValue(money, lottery, *state, shown, pane, *sets);
      },
      m_form.Panel<TPanelPrognoz>(),
      [state](bool cancelled) {
        // A showing that did not reach the pane lists nothing for the export.
        if (cancelled) state->MainPrognoz.ExportTable.Reset(0);
      });
}

void TController::WheelSurvivorsCommand() {
  if (m_work->IsRunning()) {
    QApplication::beep();
    return;
  }
  // The forecast stays as it is while the job reads it: "New" is refused meanwhile.
  std::shared_ptr<const TForecastState> state = m_forecast;
  // A cancel keeps the smallest wheel found so far, checked.
  const TLottery* lottery = &m_lottery;
  RunReport(
      [state, params = m_form.PanelMain->SurvivorWheelParams(), lottery,
       money = ReadPanelMoney(lottery, DrawsPath()),
       sets = m_shownSets](THost& host, TReportPane& pane) {
        const auto start = std::chrono::steady_clock::now();
        const TSurvivorWheelResult result = WheelSurvivors(
            state->MainPrognoz.PrognozTable, params,
            [&host](int64_t done, int64_t total) { return host.Progress(done, total); });
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        WriteSurvivorWheel(result, seconds.count(), pane);
        ShowPanelValue(money, lottery, {std::ssize(result.Tickets), 0}, pane);
        sets->Note(
            *lottery, std::ssize(result.Tickets), [&] { return result.Tickets; }, 0);
      },
      m_form.Panel<TPanelPrognoz>(), nullptr, {}, true);
}
