#pragma once
// The one reader of every text file of rows: the draws file and lotrix-cli's --rows, --source
// and --pool. Per line its unsigned decimal numbers (a run above 2147483647 dropped, its row
// noted; a number written negative, "-52", noted), lines without numbers give no row; bounded
// to 128 MB and 2,000,000 rows.

#include <QString>
#include <QStringView>

#include "engine/lottery/Lottery.h"

enum class TReadFault { None, Missing, NotRegular, Unreadable, TooLarge, TooManyRows, NotText };

// Reads the rows of a file, or of standard input for "-". The text is decoded as UTF-8 unless
// the file starts with a UTF-16 or UTF-32 byte-order mark; only ASCII digits and line ends
// matter. A NUL byte in a file without a mark means it is no plain text (UTF-16 without a
// mark, or binary). reason receives the system's words for Unreadable.
TReadFault ReadTextRows(const QString& path, TDrawRows& rows, QString& reason);

// What a text file is read as: its name in the messages and its bound in bytes (a wheel file
// holds at most a million tickets, 64 MB).
enum class TTextFile { Draws, Rows, Wheel };
inline constexpr int64_t kMaxWheelFileBytes = 64LL * 1024 * 1024;

// The whole text of a file, or of standard input for "-", read with the same checks and
// bounds (a result file to import, which is read as a table rather than as rows; a wheel file
// with its own bound). A path that is no regular file is refused before it is opened, and no
// more than the bound and one byte is read, whatever size the file claims.
TReadFault ReadWholeText(const QString& path, QString& text, QString& reason,
                         TTextFile kind = TTextFile::Rows);

// Why the reader refused the file, naming it as a draws file, a file of rows or a wheel file.
QString ReadFaultMessage(TReadFault fault, const QString& path, const QString& reason,
                         TTextFile kind);
