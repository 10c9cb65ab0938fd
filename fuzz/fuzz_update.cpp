// Fuzzes what an update reads besides the result table itself: a preset's JSON (the first byte
// 'P'), and a source's bytes as text, zipped (the first byte 'Z') or plain (any other). A preset
// read has its rules oldest first, each a valid game whose options read only its own dates; a
// source's text is either refused with a reason or some text.
#include <cstddef>
#include <cstdint>

#include "engine/update/Preset.h"
#include "engine/update/SourceText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  QString fault;
  if (data[0] == 'P') {
    const TPreset preset = ReadPreset(bytes, QStringLiteral("fuzz"), fault);
    if (!fault.isEmpty()) return 0;
    if (preset.Rules.empty() || preset.Balls.isEmpty()) __builtin_trap();
    for (size_t rule = 0; rule < preset.Rules.size(); ++rule) {
      const TGame& game = preset.Rules[rule].Game;
      if (game.BallsInDraw <= 0 || game.MaxBall <= game.BallsInDraw) __builtin_trap();
      if (rule > 0 && !(preset.Rules[rule - 1].From < preset.Rules[rule].From)) __builtin_trap();
      if (preset.Options(game).Part.isEmpty()) __builtin_trap();
    }
    return 0;
  }
  const QString text = SourceText(bytes, data[0] == 'Z', fault);
  if (fault.isEmpty() == text.isEmpty()) __builtin_trap();
  return 0;
}
