// The wheel panel's files: Load reads a wheel file into the fields and shows it, Save writes
// the shown wheel.
#include <QDir>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>

#include "engine/base/AtomicWrite.h"
#include "engine/base/NumberList.h"
#include "engine/lottery/FileKind.h"
#include "engine/wheels/WheelLibrary.h"
#include "gui/panels/advanced/PanelWheels.h"

using namespace Qt::StringLiterals;

QString TShownWheel::FileStem() const {
  return u"wheel %1-%2-%3-%4"_s.arg(Wheel.V).arg(Wheel.K).arg(Wheel.T).arg(Wheel.M);
}

TPaneJob TPanelWheel::LoadJob(const TPanelContext& context) {
  const QString path = context.Host->AskOpenFile(QString());
  if (path.isEmpty()) return {};
  // A file without a header takes its shape from the fields, one without chosen numbers the
  // field's numbers.
  const TWheelRequest request = WheelRequest(poleWheelNumbers->text(), seWheelTicket->value(),
                                             seWheelGuarantee->value(), seWheelCondition->value());
  const TWheelRead read =
      ReadWheelFile(path, TWheelShape{request.V(), request.T, request.M}, request.Numbers);
  if (!read.Wheel) {
    context.Host->ShowMessage(read.Fault);
    return {};
  }
  const iArray& numbers = read.Numbers.empty() ? request.Numbers : read.Numbers;
  const QString numbersFault = ParseWheelNumbers(poleWheelNumbers->text()).Fault;
  const QString fault = read.Numbers.empty() && !numbersFault.isEmpty()
                            ? numbersFault
                            : WheelNumbersFault(*read.Wheel, numbers);
  if (!fault.isEmpty()) {
    context.Host->ShowMessage(
        tr("%1 is no wheel for these numbers: %2").arg(QDir::toNativeSeparators(path), fault));
    return {};
  }
  ShowRead(read, numbers);
  auto wheel = std::make_shared<TShownWheel>(TShownWheel{*read.Wheel, numbers, false});
  if (!TakeFieldKeys(context, *wheel) || !TakeFieldAlso(context, *wheel) ||
      !TakeFieldSecond(context, *wheel))
    return {};
  return ShowJob(wheel, tr("Loaded from %1.").arg(QDir::toNativeSeparators(path)),
                 DrawnBalls(context, read.Wheel->K));
}

void TPanelWheel::ShowRead(const TWheelRead& read, const iArray& numbers) {
  if (!read.Numbers.empty()) {
    poleWheelNumbers->setText(FormatNumberList(read.Numbers).trimmed());
    poleWheelNumbers->setCursorPosition(0);
  }
  {
    const QSignalBlocker quiet(seWheelTicket);
    seWheelTicket->setValue(read.Wheel->K);
  }
  seWheelGuarantee->setValue(read.Wheel->T);
  seWheelCondition->setValue(read.Wheel->M);
  // A header names the wheel's keys and other guarantees (none when it names none); a file
  // without one leaves the fields as they are.
  if (!read.Header) return;
  QStringList keys;
  for (const int32_t p : TicketPositions(read.Keys)) keys << QString::number(At(numbers, p - 1));
  poleWheelKeys->setText(keys.join(u' '));
  poleWheelAlso->setText(WheelGuaranteesText(read.Also));
}

void TPanelWheel::Save(THost& host, const QString& drawsPath) const {
  const auto shown = Shown();
  if (!shown) {
    host.ShowMessage(tr("No wheel to save: generate or load one first."));
    return;
  }
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path = host.AskSaveFileAs(
      QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(shown->FileStem() + u".txt"_s),
      tr("Wheels (*.txt)"));
  if (path.isEmpty()) return;
  if (const QString fault = OverwriteFault(path, TFileKind::Wheel, ProtectedFilesOf(drawsPath));
      !fault.isEmpty()) {
    host.ShowMessage(fault);
    return;
  }
  const TWriteOutcome outcome = WriteFileAtomically(
      path, WheelText(shown->Wheel, shown->Numbers, shown->Keys, shown->Also).toUtf8());
  if (outcome.Written)
    host.ShowStatus(tr("Saved to %1").arg(QDir::toNativeSeparators(path)));
  else
    host.ShowMessage(tr("The wheel was not saved to %1: %2")
                         .arg(QDir::toNativeSeparators(path), outcome.Reason));
}
