#pragma once
// The window's commands as data: one row per menu item with its place in the menu and its
// caption and, for an item that shows something, what: the ActiveAnalysis it sets and the
// panel it shows (the panel class's own TPanelDef) and how. The window builds its menu and its
// panels from these rows and the controller dispatches by them, running the command it binds
// to the item (src/gui/controller/MenuBinding.cpp), so a new command with its panel is its
// panel class, one row and, when it runs something, one binding.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

class QAction;
struct TPanelDef;

// Every item of the main menu. Items with children are submenus (their QMenu and their
// menu action both carry the item's name).
struct TMainMenu {
  QAction *menuFile{}, *menuLottoNew{}, *menuReopen{}, *menuReopen01{}, *menuReopen02{},
      *menuReopen03{}, *menuReopen04{}, *menuImportResults{}, *menuImportNewLottery{},
      *menuUpdateResults{}, *menuSaveReport{}, *menuPrint{}, *menuExport{}, *menuExportClipBoard{},
      *menuExportExcel{}, *menuExportWord{}, *menuExit{};
  QAction* menuTirazhi{};
  QAction *menuAnalysis{}, *menuTiraMap{}, *menuHotCold{}, *menuEven{}, *menuSleepy{},
      *menuFirstBall{}, *menuSummaBalls{}, *menuIntervals{}, *menuRepeats{}, *menuDifference{},
      *menuRandomness{}, *menuBias{};
  QAction *menuPrognoz{}, *menuPrognozCombi{}, *menuBacktest{}, *menuRandomNumberGenerator{},
      *menuMyTickets{};
  QAction *menuProfi{}, *menuCalculator{}, *menuKarusel{}, *menuDogon{}, *menuSkips{},
      *menuRangeStat{}, *menuSlice{}, *menuBasesUpload{};
  QAction *menuResearches{}, *menuKENO{}, *menuFotons{}, *menuNewIdeas{}, *menuMixer{},
      *menuSpectrum{}, *menuMetki{}, *menuSumPairs{}, *menuKadry{}, *menuAnalizHotBalls{},
      *menuPopUpBalls{}, *menuAnalizFields{}, *menuPairs{}, *menuOrdinaty{}, *menuGroups{},
      *menuClusters{}, *menuCaterpillar{}, *menuNeuralNet{};
  QAction *menu49s{}, *menuTotalValue{}, *menuHiLoOddEven{}, *menuBonusBallColour{}, *menuHiLo{},
      *menu65sys7{}, *menuPrognoz65sys7{}, *menuAnalizOddEvenG{}, *menuAnalizHiLoM{},
      *menuAnalizOddEvenM{}, *menuAnalizHiLoG{}, *menuSingle{}, *menuPrognozSingle{}, *menuGride{},
      *menuPrognozTreble{};
  QAction *menuTreble{}, *menuExtractor{}, *menuPositions{}, *menuSeries{}, *menuCycles{},
      *menuReserved{}, *menuTables{}, *menuCodes{}, *menuSharyCount{}, *menuCodesAuto{},
      *menuRain{}, *menuPrognozDouble{}, *menuFilterFromLast{}, *menuSumForBets{},
      *menuIntervalsProf{}, *menuTriplets{}, *menuWinCodes{}, *menuTest{}, *menuEven5x36{},
      *menuActivity{};
  QAction *menuHelp{}, *menuManual{}, *menuAbout{};
  QAction *menuEmpty{}, *menuLanguage{}, *menuEnglish{}, *menuRussian{}, *menuGerman{};
};

// Codes of ActiveAnalysis.
enum TAnalysisCode : int {
  aaNone = 0,
  aaDrawsMap = 1,
  aaIntervals = 4,
  aaEven = 7,
  aaRepeats = 8,
  aaSleepy = 9,
  aaFirstBall = 10,
  aaSum = 11,
  aaDifferences = 13,
  aaPositions = 18,
  aaSumForBets = 19,
  aaHotCold = 21,
  aaRangeStat = 22,
  aaIntervalsProf = 23,
  aaSkips = 24,
  aaPastMatches = 72,
  aaRandomness = 73,
  aaBias = 74,
  aaTreble = 75,
  aaTest = 99
};
// A command that leaves ActiveAnalysis as it is.
inline constexpr int kUnchanged = -1;

// What a command shows besides PanelMain and its panel.
enum TShows : uint8_t { shResult = 1, shForecastControls = 2, shEmpty = 4 };

// What a menu item shows: prMenuClick hides every panel (unless it KeepsPanels), then shows
// the command's panel (when it has one) the command's way, and runs the controller's command
// bound to the item (none: the panel waits for its buttons).
struct TCommandDef {
  int Code;                    // the ActiveAnalysis it sets, or kUnchanged
  bool RangeToNewTira;         // seNextTira's maximum goes back to NewTira
  const TPanelDef* Panel;      // the panel shown; nullptr for the window's own commands
  uint8_t Shows;               // TShows
  bool ReplacesEdits = false;  // opens a lottery anew: unsaved edits are asked about first
  bool KeepsPanels = false;    // works on what is shown (an export, the language switch): the
                               // panels stay until it has looked at them
};

enum TMenuFlag : uint8_t {
  mfNone = 0,
  mfSubmenu = 1,         // has children
  mfDisabled = 2,        // disabled in the form and never enabled
  mfHidden = 4,          // never visible
  mfSeparatorBefore = 8  // a separator line above the item
};

struct TMenuItemDef {
  QAction* TMainMenu::*Member;
  const char16_t* Name;
  const char16_t* Parent;  // nullptr: on the menu bar
  // The caption: an English text marked for translation (context "Menu"), or a caption the
  // window keeps in every language ("Researches", "KENO").
  const char* Caption;
  uint8_t Flags;
  TCommandDef Command = {};  // none (the default) for a submenu or an item without a panel
                             // that leaves the panels to its bound command (or only hides them)
};

// Every item of the main menu, in tree order (every parent before its children).
std::span<const TMenuItemDef> MenuItems();
// Every analysis panel, each once: those the commands show, in the menu's order, then
// PanelImage, which no command shows.
std::vector<const TPanelDef*> PanelDefs();

// The caption of a row in the interface language.
QString CaptionOf(const TMenuItemDef& item);
