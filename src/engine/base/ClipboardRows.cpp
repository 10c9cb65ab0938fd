/*
 * Moves integer tables through the host clipboard, converting with the text helpers of
 * NumbersInText.
 */
#include "engine/base/ClipboardRows.h"

#include "engine/base/Host.h"
#include "engine/base/NumbersInText.h"

iArray2D ClipboardToRows(THost& host) { return TextToRows(SplitLines(host.ClipboardText())); }

void RowsToClipboard(const iArray2D& rows, THost& host) { host.SetClipboardText(RowsToText(rows)); }
