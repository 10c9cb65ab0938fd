/*
 * Shows a ticket record held by shared pointer as four columns, one row an entry. Each cell's text
 * is made in data when the view asks for it: the entry's line, its tickets joined by semicolons,
 * its draws condensed by DrawsText, and its stake with two decimals in the window's separator.
 */
#include "gui/panels/forecast/RecordModel.h"

#include "engine/base/NumbersInText.h"
#include "gui/work/WidgetHost.h"

using namespace Qt::StringLiterals;

namespace {

// "1201", "1201 … 1210", or the listed draws "1201, 1203, 1207" (the first ten of more).
QString DrawsText(const std::vector<int>& draws) {
  if (draws.empty()) return {};
  if (draws.size() == 1) return QString::number(draws.front());
  // A run with no gap when the span equals the count: 1201 to 1210 spans 10 and holds 10 draws.
  if (draws.back() - draws.front() + 1 == std::ssize(draws))
    return u"%1 … %2"_s.arg(draws.front()).arg(draws.back());
  QStringList listed;
  // At most ten listed; twelve draws show the first ten and a trailing ellipsis.
  for (size_t i = 0; i < draws.size() && i < 10; ++i) listed << QString::number(draws[i]);
  return listed.join(u", "_s) + (draws.size() > 10 ? u", …"_s : QString());
}

}  // namespace

void TRecordModel::SetRecord(std::shared_ptr<const TTicketRecord> record) {
  // A reset rather than row inserts, so the view drops every old row and index at once.
  beginResetModel();
  m_record = std::move(record);
  endResetModel();
}

// The captions are made by tr in headerData on each call, so telling the view they changed is
// enough.
void TRecordModel::Retranslate() { Q_EMIT headerDataChanged(Qt::Horizontal, 0, kColumns - 1); }

int TRecordModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !m_record ? 0 : static_cast<int>(m_record->Entries.size());
}

int TRecordModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant TRecordModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !m_record || !index.isValid() || index.row() >= rowCount())
    return {};
  const TRecordEntry& entry = m_record->Entries[static_cast<size_t>(index.row())];
  switch (index.column()) {
    case kLine:
      return QString::number(entry.Line);
    case kTickets:
      return entry.Tickets.join(u"; "_s);
    case kDraws:
      return DrawsText(entry.Draws);
    case kStake:
      return DecimalText(entry.Stake, 2, WindowDecimalSeparator());
    default:
      return {};
  }
}

QVariant TRecordModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Rows are numbered from 1 in the vertical header.
  if (orientation == Qt::Vertical) return section + 1;
  const QString captions[] = {tr("Line"), tr("Tickets"), tr("Draws"), tr("Stake")};
  return section >= 0 && section < kColumns ? captions[section] : QString();
}
