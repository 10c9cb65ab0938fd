/*
 * Declares three QtTest classes whose private slots QtTest runs as separate test functions, in
 * declaration order. Where a class declares init, QtTest calls it before each of that class's test
 * functions.
 */
#pragma once
// Desktop tests: the real main window driven by action and object names, with message
// boxes and file dialogs answered through the scripted host.

#include <QObject>
#include <QTemporaryDir>

class TMainWindowTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void init();
  void firstStartAsksForAFileInTheExamples();
  void firstStartSpeaksTheSystemsLanguage();
  void languageSwitchChangesEveryCaptionAndRereadsTheFile();
  void languageSwitchKeepsThePanelAndRerunsItsReport();
  void oneNameForEachThingInBothLanguages();
  void recentFilesReorderTheCaptions();
  void invalidDrawIsNotSaved();
  void validEditIsSavedAndReopened();
  void saveAsAfterARefusedSaveOpensTheNewFile();
  void badFileNameClosesTheWindow();
  void forecastMenusFollowTheLottery();
  void researchMenuNeedsTheAccessCode();
  void menuCommandsShowTheirPanels();
  void cancelledNewLotteryKeepsTheOpenLottery();
  void unsavedEditsAreAskedAboutBeforeTheyGo();
  void shortcutsAcceleratorsAndTheStatusBar();
  void qtTextsAndHintsFollowTheLanguage();
  void sessionIsRememberedFromOneRunToTheNext();
  void manualOpensFromHelp();
  void findInTheDrawsEditorMarksTheDrawsHoldingTheBalls();

private:
  // Created with the test object and kept for all of its test functions, so files placed here
  // persist between tests. It is deleted when the object is destroyed.
  QTemporaryDir m_dir;
};

// Has no init slot and no temporary directory, so no per-test setup runs before these functions.
class TLayoutAndBusyTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void layoutNumbersForAWindowSize();
  void resizeKeepsPanelsInTheirFrames();
  void everyControlIsReachableAtEverySize();
  void busyGuardDisablesAndRestores();
};

class TRangePanelTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void init();
  void reportShowsItsLinesAndHighlights();
  void switchesRerunOnlyTheRangeReport();
  void reverseAndClearEditTheSource();
  void commandsAreRefusedWhileWorkRuns();
  void paneRendersEveryLineInOnePass();

private:
  // Serves the range-panel tests the same way m_dir serves the main-window tests.
  QTemporaryDir m_dir;
};
