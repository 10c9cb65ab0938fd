#pragma once
// The hints of the parameter controls, in the interface language. A spin edit's hint ends
// with its range.

class QWidget;

void ApplyTooltips(QWidget& window);
