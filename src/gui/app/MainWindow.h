#pragma once
// The main window: the menu (built from the command table), the panels and the layout rule. It
// holds the views only and knows no controller: TController, made beside it, hears its
// menus, buttons and events.

#include <QHash>
#include <QMainWindow>
#include <memory>

#include "gui/app/CommandTable.h"
#include "gui/app/Layout.h"
#include "gui/work/ControlDef.h"

class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTextDocument;
class QProgressBar;
class QPushButton;
class TAnalysisPanel;
class TPanelAbout;
class TPanelMain;
class TPanelShowResult;
class TPanelTirazhi;

class TfrmMain : public QMainWindow {
  Q_OBJECT
public:
  // FormCreate: builds the window at 0, 0, 340 x 600 with every menu item and panel.
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  TMainMenu Menu;  // every menu item by name
  QMenu* Submenu(const QString& name) const { return m_submenus.value(name); }

  TPanelMain* PanelMain;
  QFrame* PanelEmpty;
  TPanelShowResult* PanelShowResult;
  TPanelTirazhi* PanelTirazhi;
  TPanelAbout* PanelAbout;
  QProgressBar* ProgressBusy;
  QPushButton* btnBusyCancel;
  QLabel* lbStatus;  // the lottery, its draw count and the analysed draw
  // Shortcuts without a menu item: Ctrl+S saves the draws, F5 runs the shown report again.
  QAction* actSaveDraws;
  QAction* actRerun;

  // The analysis panel with this object name (nullptr when there is none).
  TAnalysisPanel* AnalysisPanel(const QString& name) const { return m_panels.value(name); }
  QList<TAnalysisPanel*> AnalysisPanelList() const { return m_panelOrder; }
  // The analysis panel of this class (each panel class is built once).
  template <typename TPanel>
  TPanel* Panel() const {
    return findChild<TPanel*>();
  }

  // The fields of the panels the controller reads and sets, so it never reaches into them.
  int NextTira() const;
  // seNextTira's range and value, set quietly (no re-run); a value outside is brought in.
  void SetNextTira(int first, int last, int value);
  QString AvailableBalls() const;
  void SetAvailableBalls(const QString& text);
  QPlainTextEdit* DrawsEditor() const;

  // The facts of every control of the window, from the tables of its panels: PanelTirazhi,
  // PanelMain, the result pane, then every analysis panel of PanelDefs().
  static TControlTables ControlTables();
  // Every caption of the menu and of the control tables and every hint in the interface
  // language (the installed translator).
  void Retranslate();
  // The placement rule for the client area's current size and the panels shown.
  void LayoutPanels();
  // Gives the panel PanelEmpty's bounds.
  void PlacePanel(QWidget* panel);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildMenu();
  void BuildPanels();

  QHash<QString, QMenu*> m_submenus;
  QHash<QString, TAnalysisPanel*> m_panels;
  QList<TAnalysisPanel*> m_panelOrder;
};
