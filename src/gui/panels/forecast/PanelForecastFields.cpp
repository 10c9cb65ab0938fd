// The forecast panel's fields as the engine reads them, and the filter sets saved from them
// and loaded into them (the rest of the panel: PanelForecast.cpp).
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>

#include "engine/forecast/FilterSet.h"
#include "engine/lottery/FileKind.h"
#include "gui/panels/forecast/PanelForecast.h"

using namespace Qt::StringLiterals;

namespace {

// Pairs one filter's check box with its text; the text is taken exactly as typed, with no
// trimming.
TFilterField FieldOf(const QCheckBox* box, const QLineEdit* field) {
  return {box->isChecked(), field->text()};
}

}  // namespace

// Each of the ten any-range filters is read from index i of the three any-range arrays. The "Win"
// field has no check box of its own, so it goes in as plain text.
TPrognozFields TPanelPrognoz::Fields() const {
  TPrognozFields fields;
  fields.Chetnie = FieldOf(checkFilterChetnie, poleFilterChetnie);
  fields.Sleepy = FieldOf(checkFilterSleepy, poleFilterSleepy);
  fields.SumBalls = FieldOf(checkFilterSumBalls, poleFilterSumBalls);
  fields.FirstBall = FieldOf(checkFilterFirstBall, poleFilterFirstBall);
  fields.HotCold = FieldOf(checkFilterHotCold, poleFilterHotCold);
  fields.Differences = FieldOf(checkFilterDifferences, poleFilterDifferences);
  const auto boxes = AnyRangeBoxes();
  const auto ranges = AnyRangeFields();
  const auto wins = AnyRangeWinFields();
  for (size_t i = 0; i < 10; ++i) {
    fields.AnyRange[i] = FieldOf(boxes[i], ranges[i]);
    fields.AnyRangeWin[i] = wins[i]->text();
  }
  return fields;
}

// Only the texts change here, so writing a run's normal forms back never switches a filter on or
// off.
void TPanelPrognoz::SetFieldTexts(const TPrognozFields& fields) {
  poleFilterChetnie->setText(fields.Chetnie.Text);
  poleFilterSleepy->setText(fields.Sleepy.Text);
  poleFilterSumBalls->setText(fields.SumBalls.Text);
  poleFilterFirstBall->setText(fields.FirstBall.Text);
  poleFilterHotCold->setText(fields.HotCold.Text);
  poleFilterDifferences->setText(fields.Differences.Text);
  const auto ranges = AnyRangeFields();
  const auto wins = AnyRangeWinFields();
  for (size_t i = 0; i < 10; ++i) {
    ranges[i]->setText(fields.AnyRange[i].Text);
    wins[i]->setText(fields.AnyRangeWin[i]);
  }
}

// The texts are set through SetFieldTexts first, then the check boxes. A "Win" field has no box to
// set.
void TPanelPrognoz::SetFields(const TPrognozFields& fields) {
  SetFieldTexts(fields);
  checkFilterChetnie->setChecked(fields.Chetnie.Checked);
  checkFilterSleepy->setChecked(fields.Sleepy.Checked);
  checkFilterSumBalls->setChecked(fields.SumBalls.Checked);
  checkFilterFirstBall->setChecked(fields.FirstBall.Checked);
  checkFilterHotCold->setChecked(fields.HotCold.Checked);
  checkFilterDifferences->setChecked(fields.Differences.Checked);
  const auto boxes = AnyRangeBoxes();
  for (size_t i = 0; i < 10; ++i) boxes[i]->setChecked(fields.AnyRange[i].Checked);
}

void TPanelPrognoz::SaveFilterSet(const TPanelContext& context) {
  THost& host = *context.Host;
  // The documents folder may come back empty; the home folder is then proposed instead.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A set that was loaded or saved before is proposed again, so saving after a load writes over
  // the loaded file unless another path is picked.
  const QString proposed =
      !m_setPath.isEmpty()
          ? m_setPath
          : QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(u"filters.json"_s);
  const QString path = host.AskSaveFileAs(proposed, tr("Filter sets (*.json)"));
  // An empty path means the dialog was cancelled: nothing is written and m_setPath stays.
  if (path.isEmpty()) return;
  // This check comes before any write, so a path that would replace one of the draws file's
  // protected files is refused with OverwriteFault's message.
  if (const QString fault =
          OverwriteFault(path, TFileKind::FilterSet, ProtectedFilesOf(context.DrawsPath));
      !fault.isEmpty()) {
    host.ShowMessage(fault);
    return;
  }
  // A loaded set keeps its name. Otherwise the name is the file's name up to its last dot, e.g.
  // "my.filters.json" gives "my.filters".
  const QString name = m_setName.isEmpty() ? QFileInfo(path).completeBaseName() : m_setName;
  const TWriteOutcome outcome = WriteFilterSetFile(path, {name, context.AvailableBalls, Fields()});
  if (!outcome.Written) {
    host.ShowMessage(tr("The filter set was not saved to %1: %2")
                         .arg(QDir::toNativeSeparators(path), outcome.Reason));
    return;
  }
  // The path is kept only after a write that succeeded, so a failed save proposes the earlier path
  // again.
  m_setPath = path;
  host.ShowStatus(tr("Saved to %1").arg(QDir::toNativeSeparators(path)));
}

void TPanelPrognoz::LoadFilterSet(const TPanelContext& context) {
  THost& host = *context.Host;
  const QString path = host.AskOpenFileTitled(QFileInfo(m_setPath).path(), tr("Load a filter set"));
  if (path.isEmpty()) return;
  const TFilterSetRead read = ReadFilterSetFile(path);
  // A file that does not read leaves the fields, the balls, the name and the path as they were.
  if (!read.Set) {
    host.ShowMessage(read.Fault);
    return;
  }
  SetFields(read.Set->Fields);
  Q_EMIT AvailableBallsLoaded(read.Set->AvailableBalls);
  // The name is kept for the next save and the path for the next dialogs' folder.
  m_setName = read.Set->Name;
  m_setPath = path;
}
