#include "gui/app/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextEdit>

#include "engine/base/Language.h"
#include "engine/lottery/Lottery.h"
#include "gui/app/PanelAbout.h"
#include "gui/panels/AnalysisPanel.h"
#include "gui/panels/PanelMain.h"
#include "gui/panels/draws/PanelDraws.h"
#include "gui/result/PanelShowResult.h"

using namespace Qt::StringLiterals;

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(u"frmMain"_s);
  setWindowTitle(QString::fromUtf16(kProgramTitle));
  QFont font(u"Tahoma"_s, 8);
  setFont(font);
  BuildMenu();
  BuildPanels();

  ProgressBusy = new QProgressBar(this);
  ProgressBusy->setObjectName(u"ProgressBusy"_s);
  ProgressBusy->setMaximumWidth(240);
  btnBusyCancel = new QPushButton(this);
  btnBusyCancel->setObjectName(u"btnBusyCancel"_s);
  btnBusyCancel->setText(u"Cancel"_s);
  lbStatus = new QLabel(this);
  lbStatus->setObjectName(u"lbStatus"_s);
  statusBar()->addWidget(lbStatus);
  statusBar()->addPermanentWidget(ProgressBusy);
  statusBar()->addPermanentWidget(btnBusyCancel);
  auto shortcut = [this](const QString& name, const QKeySequence& keys) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
  };
  // The same keys on every platform (a desktop's own scheme may have no Quit key).
  actSaveDraws = shortcut(u"actSaveDraws"_s, QKeySequence(Qt::CTRL | Qt::Key_S));
  actRerun = shortcut(u"actRerun"_s, QKeySequence(Qt::Key_F5));
  Menu.menuLottoNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Menu.menuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  Menu.menuManual->setShortcut(QKeySequence(Qt::Key_F1));

  // FormCreate: at the screen's top-left corner, 340 x 600 (no smaller than the panels need).
  setMinimumSize(kMinimumWindowSize);
  setGeometry(0, 0, 340, 600);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildMenu() {
  for (const TMenuItemDef& item : MenuItems()) {
    const QString name = QString::fromUtf16(item.Name);
    QMenu* parentMenu =
        item.Parent != nullptr ? m_submenus.value(QString::fromUtf16(item.Parent)) : nullptr;
    if (parentMenu != nullptr && (item.Flags & mfSeparatorBefore) != 0) parentMenu->addSeparator();
    QAction* action = nullptr;
    if ((item.Flags & mfSubmenu) != 0) {
      auto* submenu = new QMenu(CaptionOf(item), this);
      submenu->setObjectName(name);
      m_submenus.insert(name, submenu);
      action = parentMenu != nullptr ? parentMenu->addMenu(submenu) : menuBar()->addMenu(submenu);
    } else {
      action = new QAction(CaptionOf(item), this);
      if (parentMenu != nullptr)
        parentMenu->addAction(action);
      else
        menuBar()->addAction(action);
    }
    action->setObjectName(name);
    if ((item.Flags & mfDisabled) != 0) action->setEnabled(false);
    if ((item.Flags & mfHidden) != 0) action->setVisible(false);
    Menu.*(item.Member) = action;
  }
  Menu.menuResearches->setVisible(false);  // shown only with the research access value
}

void TfrmMain::BuildPanels() {
  auto* client = new QWidget(this);
  client->setObjectName(u"ClientArea"_s);
  setCentralWidget(client);
  client->installEventFilter(this);  // FormResize: the panels follow the client area

  PanelTirazhi = new TPanelTirazhi(client);
  PanelMain = new TPanelMain(client);
  PanelMain->hide();
  PanelEmpty = new QFrame(client);
  PanelEmpty->setObjectName(u"PanelEmpty"_s);
  PanelEmpty->setFrameShape(QFrame::StyledPanel);
  PanelEmpty->hide();
  PanelShowResult = new TPanelShowResult(client);
  for (const TPanelDef* def : PanelDefs()) {
    const QString name = QString::fromUtf16(def->Name);
    TAnalysisPanel* panel = def->Make(*def, client);
    m_panels.insert(name, panel);
    m_panelOrder.append(panel);
  }
  PanelAbout = new TPanelAbout(client);
}

void TfrmMain::Retranslate() {
  QString accelerators;  // the letters the menu bar's items already use
  for (const TMenuItemDef& item : MenuItems()) {
    // The recent-files entries carry their paths; their captions come from the list.
    if (item.Parent != nullptr && QStringView(item.Parent) == u"menuReopen") continue;
    QString caption = CaptionOf(item);
    // The menu bar's own items get Alt + a letter no other item of the bar has.
    if (item.Parent == nullptr && (item.Flags & mfDisabled) == 0) {
      for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar letter = caption[i].toLower();
        if (!letter.isLetter() || accelerators.contains(letter)) continue;
        accelerators += letter;
        caption.insert(i, u'&');
        break;
      }
    }
    (Menu.*(item.Member))->setText(caption);
  }
  // The language spoken is the one checked.
  for (const auto& [action, language] : {std::pair{Menu.menuEnglish, TLanguage::English},
                                         {Menu.menuRussian, TLanguage::Russian},
                                         {Menu.menuGerman, TLanguage::German}}) {
    action->setCheckable(true);
    action->setChecked(language == CurrentLanguage());
  }
  for (const TPanelDef* def : PanelDefs())
    if (auto* panel = m_panels.value(QString::fromUtf16(def->Name)))
      panel->SetCaption(CaptionOf(*def));
  const TControlTables tables = ControlTables();
  for (const TControlTable table : tables)
    for (const TControlDef& def : table) {
      if (def.Caption == nullptr) continue;
      const QString name = QString::fromUtf16(def.Name);
      const QString caption = CaptionOf(def);
      if (name == PanelTirazhi->objectName()) {
        PanelTirazhi->SetCaption(caption);
      } else if (auto* panel = m_panels.value(name)) {
        panel->SetCaption(caption);
      } else if (auto* button = findChild<QAbstractButton*>(name)) {
        button->setText(caption);
      } else if (auto* label = findChild<QLabel*>(name)) {
        label->setText(caption);
        label->adjustSize();
      }
    }
  ApplyHintsAndGlosses(*this, tables);
  PanelMain->SetForecastControlsVisible(PanelMain->ForecastControlsVisible());  // its glosses
  LayoutPanels();  // label sizes changed
}

TControlTables TfrmMain::ControlTables() {
  TControlTables tables = {TPanelTirazhi::Controls(), TPanelMain::Controls(),
                           TPanelShowResult::Controls()};
  for (const TPanelDef* def : PanelDefs())
    if (def->Controls != nullptr) tables.push_back(def->Controls());
  return tables;
}

void TfrmMain::LayoutPanels() {
  TLayoutInput input;
  input.Client = centralWidget()->size();
  input.PanelMainWidth = PanelMain->width();
  input.PanelMainHeight = PanelMain->NeededHeight();
  for (const TPanelDef* def : PanelDefs())
    if (const TAnalysisPanel* panel = m_panels.value(QString::fromUtf16(def->Name));
        def->Placed && panel != nullptr && !panel->isHidden())
      input.PanelHeight = panel->HeightFor(BesideWidth(input));
  const TPanelLayout layout = ComputePanelLayout(input);
  PanelTirazhi->setGeometry(layout.PanelTirazhi);
  PanelMain->setGeometry(layout.PanelMain);
  PanelEmpty->setGeometry(layout.PanelEmpty);
  for (const TPanelDef* def : PanelDefs())
    if (def->Placed) PlacePanel(m_panels.value(QString::fromUtf16(def->Name)));
  PanelShowResult->setGeometry(layout.PanelShowResult);
  if (auto* map = m_panels.value(u"PanelTiraMap"_s)) map->setGeometry(layout.PanelTiraMap);
  PanelAbout->setGeometry(layout.PanelAbout);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  // The client area got its new size (the window's, less the menu bar and status bar).
  if (watched == centralWidget() && event->type() == QEvent::Resize) LayoutPanels();
  return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::PlacePanel(QWidget* panel) {
  if (panel != nullptr) panel->setGeometry(PanelEmpty->geometry());
}

int TfrmMain::NextTira() const { return PanelMain->seNextTira->value(); }

void TfrmMain::SetNextTira(int first, int last, int value) {
  QSpinBox* edit = PanelMain->seNextTira;
  const QSignalBlocker quiet(edit);
  edit->setRange(first, last);
  edit->setValue(value);
}

QString TfrmMain::AvailableBalls() const { return PanelMain->poleSharyEnable->text(); }

void TfrmMain::SetAvailableBalls(const QString& text) { PanelMain->poleSharyEnable->setText(text); }

QPlainTextEdit* TfrmMain::DrawsEditor() const { return PanelTirazhi->MemoTirazhi; }
