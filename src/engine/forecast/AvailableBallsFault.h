#pragma once
// Whether a field of available balls reads as balls of the game. The balls are listed one by
// one, spaces or commas between them ("3 7 12"); an empty field means every ball. A range
// ("1 .. 40", "1-40"), a word, a ball the game does not have or fewer balls than a combination
// holds would walk another space than the player meant, so the backtest refuses them.

#include <QString>
#include <optional>

// Why the text does not read as balls 1 .. maxBall of which a combination of ballsInDraw can
// be made, or nothing.
std::optional<QString> AvailableBallsFault(const QString& text, int maxBall, int ballsInDraw);
