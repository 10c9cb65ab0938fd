#pragma once
// The entries of a record of played tickets as a table for a view: line, tickets, draws, stake,
// each cell made when the view paints it, so that a record of a million entries shows at once.

#include <QAbstractTableModel>
#include <memory>

#include "engine/money/TicketRecord.h"

class TRecordModel : public QAbstractTableModel {
  Q_OBJECT
public:
  enum TColumn : uint8_t { kLine, kTickets, kDraws, kStake, kColumns };
  using QAbstractTableModel::QAbstractTableModel;
  // The record shown (null: none); the view starts again at its top.
  void SetRecord(std::shared_ptr<const TTicketRecord> record);
  const TTicketRecord* Record() const { return m_record.get(); }
  // The captions follow the language.
  void Retranslate();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  std::shared_ptr<const TTicketRecord> m_record;
};
