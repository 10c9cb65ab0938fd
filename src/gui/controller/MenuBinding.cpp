// The controller's command each menu item runs, bound by the item's member of TMainMenu: the
// menu table (src/gui/app/CommandTable.cpp) holds rows only, and a renamed item or command is
// a compile error here rather than a menu item that silently does nothing.

#include <array>

#include "gui/controller/Controller.h"

TController::TCommand TController::CommandOf(QAction* TMainMenu::*item) {
  struct TBinding {
    QAction* TMainMenu::*Item;
    TCommand Run;
  };
  using M = TMainMenu;
  using C = TController;
  static constexpr auto kBindings = std::to_array<TBinding>({
      {&M::menuLottoNew, &C::CmdNewLottery},
      {&M::menuReopen01, &C::CmdRecentFile<1>},
      {&M::menuReopen02, &C::CmdRecentFile<2>},
      {&M::menuReopen03, &C::CmdRecentFile<3>},
      {&M::menuReopen04, &C::CmdRecentFile<4>},
      {&M::menuImportResults, &C::CmdImportResults},
      {&M::menuImportNewLottery, &C::CmdImportNewLottery},
      {&M::menuUpdateResults, &C::CmdUpdateResults},
      {&M::menuExportClipBoard, &C::CmdExport<TExportTarget::Clipboard>},
      {&M::menuExportExcel, &C::CmdExport<TExportTarget::Spreadsheet>},
      {&M::menuExportWord, &C::CmdExport<TExportTarget::Document>},
      {&M::menuExit, &C::CmdExit},
      {&M::menuTirazhi, &C::CmdDraws},
      {&M::menuTiraMap, &C::prRefreshResults},
      {&M::menuHotCold, &C::prRefreshResults},
      {&M::menuEven, &C::prRefreshResults},
      {&M::menuSleepy, &C::prRefreshResults},
      {&M::menuFirstBall, &C::prRefreshResults},
      {&M::menuSummaBalls, &C::prRefreshResults},
      {&M::menuIntervals, &C::prRefreshResults},
      {&M::menuRepeats, &C::prRefreshResults},
      {&M::menuDifference, &C::prRefreshResults},
      {&M::menuRandomness, &C::prRefreshResults},
      {&M::menuBias, &C::prRefreshResults},
      {&M::menuBacktest, &C::CmdBacktest},
      {&M::menuSumForBets, &C::prRefreshResults},
      {&M::menuAbout, &C::CmdAbout},
      {&M::menuEnglish, &C::CmdLanguage<TLanguage::English>},
      {&M::menuRussian, &C::CmdLanguage<TLanguage::Russian>},
      {&M::menuGerman, &C::CmdLanguage<TLanguage::German>},
  });
  for (const TBinding& binding : kBindings)
    if (binding.Item == item) return binding.Run;
  return nullptr;
}
