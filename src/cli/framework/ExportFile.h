#pragma once
// The export of lotrix-cli: a table to a file whose name gives its form (.xlsx a workbook,
// .docx a document, anything else the clipboard text), with the window's limits and
// messages on stderr.

#include <QString>
#include <functional>

#include "engine/base/Arrays.h"

struct TPaneTable;

// Exit code: 0 written; 1 refused (the limit's message) or failed (the file and the reason).
// `rows` is called only once the row count has passed the limits. With mainBalls > 0 the rows
// hold a second pool's balls past the first mainBalls (written after "+ " in the text). The
// draws file in use at drawsPath (if any) and a file of another kind are never replaced.
int ExportToFile(int64_t rowCount, const std::function<iArray2D()>& rows, const QString& path,
                 int mainBalls = 0, const QString& drawsPath = {});
// The same for a workbook or document with a title and heads (`sheet`), or, for any other
// name, the text of `rows` as above.
int ExportSheetToFile(const TPaneTable& sheet, int64_t rowCount,
                      const std::function<iArray2D()>& rows, const QString& path, int mainBalls = 0,
                      const QString& drawsPath = {});
