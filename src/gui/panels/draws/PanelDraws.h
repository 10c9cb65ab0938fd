#pragma once
// The draws panel: the history in file order (editable, saved with btnSaveTirazhi) and the
// same draws with every row's balls sorted; Ctrl+F opens a find bar under the editor, which
// finds text, or, for balls of the game ("3 14 22", "5 12 + 9"), marks every draw holding
// them all and says which they are.

#include <QFrame>

#include "gui/work/ControlDef.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TLottery;
struct TDrawFind;
struct TDrawsTexts;

class TPanelTirazhi : public QFrame {
  Q_OBJECT
public:
  explicit TPanelTirazhi(QWidget* parent);
  // The captions that follow the language, the hints and the busy state of its controls.
  static TControlTable Controls();

  void SetCaption(const QString& caption);
  QString Caption() const;
  // Replaces both editors' texts; the caret goes to the end so the latest draws show. Only
  // part of a long history: the editor is read-only and cannot be saved.
  void ShowDraws(const TDrawsTexts& texts);
  // The open lottery whose draws the find of balls reads (the controller's, which outlives
  // the panel's use of it).
  void SetLottery(const TLottery* lottery) { m_lottery = lottery; }
  // Shows the find bar, focused (Ctrl+F in the panel).
  void ShowFind();
  // Finds the bar's text after the editor's caret, round past the end: balls of the game mark
  // every draw holding them all (the bar says how many and which) and go to the next of them;
  // any other text goes to its next occurrence.
  void FindNext();

  QLabel* m_title;
  QPlainTextEdit* MemoTirazhi;
  QPlainTextEdit* MemoTirazhiUp;
  QLabel* lbTirazhi;
  QLabel* lbTirazhiUp;
  QPushButton* btnSaveTirazhi;
  QWidget* DrawsFindBar;
  QLineEdit* editFindDraws;
  QLabel* lbFindDraws;

private:
  void BuildFindBar();
  void FindBalls(const TLottery& lottery, const TDrawFind& balls);
  void FindText(const QString& text);
  void CloseFind();

  const TLottery* m_lottery = nullptr;
};
