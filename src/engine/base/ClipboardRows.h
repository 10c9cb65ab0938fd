#pragma once
// Tables moved through the host's clipboard, in the text form of RowsToText.

#include "engine/base/Arrays.h"

class THost;

iArray2D ClipboardToRows(THost& host);
void RowsToClipboard(const iArray2D& rows, THost& host);
