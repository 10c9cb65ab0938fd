#pragma once
// A control's facts, declared by the panel that builds it: its caption when it follows the
// language, its hint, and whether the busy state disables it. The window walks every panel's
// table to caption, hint and disable its controls, so a control renamed in one place and not
// the other is a table row the inventory test finds no widget for.

#include <QString>
#include <span>
#include <vector>

class QWidget;

struct TControlDef {
  const char16_t* Name;           // the control's object name
  const char* Caption = nullptr;  // English, translated in context "Captions"; nullptr: the
                                  // control keeps the caption it was built with
  const char* Hint = nullptr;     // English, translated in context "Hints"
  bool Busy = false;              // disabled while a report runs
  // A gloss the window shows in Russian only: the English label under a Russian caption (the
  // caption itself follows the language) or the Russian label over an English button.
  bool RussianOnly = false;
};

using TControlTable = std::span<const TControlDef>;
using TControlTables = std::vector<TControlTable>;

// The caption and the hint in the interface language (the installed translator).
QString CaptionOf(const TControlDef& control);
// A spin edit's hint ends with its range.
QString HintOf(const TControlDef& control, const QWidget& widget);

// Every hint of the tables set on its control under `window`, and every gloss shown in Russian
// only shown or hidden by the language; a control not built is skipped.
void ApplyHintsAndGlosses(QWidget& window, const TControlTables& tables);
// Whether the control is shown in the interface language: false for a gloss shown in Russian
// only, in any other language (for a panel that shows and hides its controls itself).
bool ShownInLanguage(const QWidget& widget);
