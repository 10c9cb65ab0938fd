// The spreadsheet export through libxlsxwriter. The library writes to a file name, so the
// workbook is made in a temporary folder beside the target (a process killed meanwhile leaves
// it there, in sight, not in the system's temporary folder) and then written over the target
// atomically.
#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "engine/export/Export.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxWorksheetColumns = 16'384;  // the most columns a worksheet has

TWriteOutcome Failed(const QString& reason) { return {false, reason}; }

}  // namespace

namespace {

// The title and the notes one a row, the heads in a row of their own, then the rows: the
// texts in bold where they head something.
lxw_error WriteSheet(lxw_workbook* workbook, lxw_worksheet* sheet, const TPaneTable& table) {
  lxw_format* bold = workbook_add_format(workbook);
  if (bold != nullptr) format_set_bold(bold);
  lxw_error error = LXW_NO_ERROR;
  lxw_row_t row = 0;
  const auto text = [&](lxw_row_t r, lxw_col_t c, const QString& value, lxw_format* format) {
    if (error == LXW_NO_ERROR)
      error = worksheet_write_string(sheet, r, c, value.toUtf8().constData(), format);
  };
  if (!table.Title.isEmpty()) text(row++, 0, table.Title, bold);
  for (const QString& note : table.Notes) text(row++, 0, note, nullptr);
  for (qsizetype c = 0; c < table.Heads.size(); ++c)
    text(row, static_cast<lxw_col_t>(c), table.Heads[c], bold);
  if (!table.Heads.isEmpty()) ++row;
  for (size_t r = 0; r < table.Rows.size() && error == LXW_NO_ERROR; ++r, ++row)
    for (size_t c = 0; c < table.Rows[r].size() && error == LXW_NO_ERROR; ++c)
      error = worksheet_write_number(sheet, row, static_cast<lxw_col_t>(c),
                                     static_cast<double>(table.Rows[r][c]), nullptr);
  return error;
}

}  // namespace

TWriteOutcome WriteXlsx(const QString& path, const iArray2D& rows) {
  return WriteXlsx(path, TableOfRows(rows));
}

TWriteOutcome WriteXlsx(const QString& path, const TPaneTable& table) {
  for (const std::vector<int64_t>& row : table.Rows)
    if (row.size() > kMaxWorksheetColumns)
      return Failed(u"A row holds more than 16,384 numbers, the most a worksheet has."_s);
  if (table.Heads.size() > kMaxWorksheetColumns)
    return Failed(u"A row holds more than 16,384 numbers, the most a worksheet has."_s);
  const QFileInfo target(path);
  QTemporaryDir dir(target.absoluteDir().filePath(u"."_s + target.fileName() + u".XXXXXX"_s));
  if (!dir.isValid()) return Failed(dir.errorString());
  const QByteArray made = QFile::encodeName(dir.filePath(u"export.xlsx"_s));
  lxw_workbook* workbook = workbook_new(made.constData());
  if (workbook == nullptr) return Failed(u"The workbook could not be created."_s);
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  lxw_error error =
      sheet == nullptr ? LXW_ERROR_MEMORY_MALLOC_FAILED : WriteSheet(workbook, sheet, table);
  const lxw_error closed = workbook_close(workbook);  // frees the workbook in any case
  if (error == LXW_NO_ERROR) error = closed;
  if (error != LXW_NO_ERROR) return Failed(QString::fromUtf8(lxw_strerror(error)));
  QFile file(QFile::decodeName(made));
  if (!file.open(QIODevice::ReadOnly)) return Failed(file.errorString());
  return WriteFileAtomically(path, file.readAll());
}
