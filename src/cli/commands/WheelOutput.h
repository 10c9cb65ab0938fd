#pragma once
// What lotrix-cli wheel writes: a wheel as its report, json or csv, and how its tickets would
// have done over past draws, likewise.

#include <QChar>
#include <QString>

#include "engine/wheels/WheelReport.h"

// The wheel as the format asks ("text": the report, "json", "csv": its tickets).
void WriteWheel(const TWheelShown& shown, const QString& format, QChar separator);
// The history as the format asks ("text": the report, "json", "csv"); with second-pool balls
// played each draw's "second" hits and the totals by "main + second", with spots the
// "expected" tickets at each hit count.
void WriteHistory(const TWheelHistory& history, const QString& format, QChar separator);
