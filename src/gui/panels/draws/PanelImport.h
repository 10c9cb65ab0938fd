#pragma once
// The results-recognition panel: which listing was pasted into the result pane, and the
// button that turns it into draw lines. Also the import of a published result file (File →
// Import results…) or of a table pasted into the pane: its columns as fields, a
// preview in the pane, and Import, which adds the new draws to the open lottery.

#include <optional>

#include "engine/import/ImportColumns.h"
#include "engine/import/ResultsRecognition.h"
#include "engine/lottery/Lottery.h"
#include "gui/panels/AnalysisPanel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TPanelUpload : public TAnalysisPanel {
  Q_OBJECT
public:
  static TControlTable Controls();
  static constexpr TPanelDef Def{u"PanelUpload", QT_TRANSLATE_NOOP("Panels", "Import results"),
                                 &MakePanel<TPanelUpload>, &Controls};
  TPanelUpload(const QString& name, const QString& caption, QWidget* parent);

  // The listing of the lottery chosen; none when no lottery of the list is.
  std::optional<TResultsListing> Listing() const;
  // The lottery of the list that is the open game is chosen (5 x 36 with none open, none for
  // a game the list does not hold), unless the user chose one.
  void SetGame(const TLottery& lottery);
  // Recognize turns the listing pasted into the result pane into draw lines, oldest first (a
  // pasted table becomes the import source and is previewed); Preview and Cancel act on the
  // import source. Import is the controller's: it writes the lottery.
  QList<TPanelButton> Buttons() override;
  TPaneJob Job(const TPanelContext& context) const override;
  bool HasJob() const override { return true; }
  bool ReadsPane() const override { return true; }

  // The text being imported and where it came from (a file name, or the pasted table). A new
  // source starts from fresh fields: the columns and numbers of the last file are not its.
  void SetImportSource(const QString& text, const QString& name);
  // The fields a preset gives (its columns and the part of its rule), over fresh ones.
  void SetImportFields(const TImportOptions& options);
  void ClearImport();
  const QString& ImportText() const { return m_importText; }
  // Where the import goes: the open lottery (an empty path), or a new draws file whose name
  // gives its lottery (false, and nothing changed, when it gives none).
  bool SetNewLottery(const QString& path);
  const QString& NewLotteryPath() const { return m_newPath; }
  // The lottery the import goes into: the open one, or the new file's (no draws yet).
  const TLottery& TargetLottery(const TLottery& open) const;
  // The import fields for the target's K and N.
  TImportOptions ImportOptions(const TLottery& open) const;
  // The order field set from the answer to "which draw comes first?".
  void SetOrder(TImportOrder order);
  // "Into the open lottery …" or "Into a new lottery …" above the fields.
  void ShowTarget(const TLottery& open);
  void BeforeJob(const TPanelContext& context) override;
  // The preview of the import source: what it reads, what would be added to the lottery, and
  // what is wrong.
  TPaneJob PreviewJob(const TPanelContext& context) const;

  QRadioButton* rbBasesUpload01;  // "5 x 36 Столото (Россия)"
  QRadioButton* rbBasesUpload02;  // "6 x 45 Столото (Россия)"
  QRadioButton* rbBasesUpload03;  // "7 x 49 Irish 49s", disabled
  QRadioButton* rbBasesUpload04;  // "20 x 80 KENO UNL", disabled
  QPushButton* btnBasesRecognize;
  QPushButton* btnBasesUpload;  // always disabled
  QLineEdit* editImportBalls;
  QLineEdit* editImportDraw;
  QLineEdit* editImportDate;
  QLineEdit* editImportSkip;
  QLineEdit* editImportBonus;  // the second pool's columns; enabled for a lottery of two pools
  QLineEdit* editImportPart;   // the lines or dates to read: "778..", "..2025-04-04"
  QSpinBox* seImportFirst;
  QCheckBox* cbImportSkipBad;
  QComboBox* cbImportOrder;  // from the file, oldest first, newest first
  QLabel* lbImportTarget;    // which lottery the import goes into
  QPushButton* btnImportPreview;
  QPushButton* btnImport;
  QPushButton* btnImportCancel;

protected:
  void changeEvent(QEvent* event) override;

private:
  TPaneJob RecognizeJob(const TPanelContext& context);
  void AddImportControls(QWidget* body, QGridLayout* grid);
  void ShowOrderChoices();

  QString m_importText, m_importName;
  QString m_newPath;
  TLottery m_newLottery;
};
