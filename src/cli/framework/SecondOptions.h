#pragma once
// --second LIST and --second-play every|cycle, as forecast and wheel generate read them: the
// second pool's balls played with the main pool's tickets, and how (engine/lottery/
// SecondPlay.h). The record holds them as `SecondBalls` and `SecondPlay`.

#include <QString>

#include "cli/framework/Options.h"
#include "engine/lottery/SecondPlay.h"

QString SecondBallsHelp();
QString SecondPlayHelp();
// The choice of the balls for the pool; nothing, said on stderr as "lotrix-cli COMMAND:
// --second: …", for balls refused.
std::optional<TSecondChoice> ReadSecondOption(const QString& command, const QString& balls,
                                              TSecondPlay play, const TSecondPool& pool);

// Both options. With a lottery (its options read after it opened) --second is checked against
// its second pool; without one (wheel generate) the command checks it.
template <typename TRecord>
TOptions<TRecord> SecondOptions(const QString& command) {
  TOption<TRecord> balls{QStringLiteral("second"), QStringLiteral("LIST"), SecondBallsHelp(),
                         [command](const TOptionContext& context, TRecord& record) {
                           record.SecondBalls = context.Parser.value(QStringLiteral("second"));
                           if (context.Lottery == nullptr) return int{kExitOk};
                           return ReadSecondOption(command, record.SecondBalls, TSecondPlay::Every,
                                                   context.Lottery->Second)
                                      ? int{kExitOk}
                                      : int{kExitUsage};
                         }};
  balls.ReadsLottery = true;
  TOption<TRecord> play{
      QStringLiteral("second-play"), QStringLiteral("every|cycle"), SecondPlayHelp(),
      [](const TOptionContext& context, TRecord& record) {
        const QString name = QStringLiteral("second-play");
        const QString value =
            context.Parser.isSet(name) ? context.Parser.value(name) : QStringLiteral("every");
        record.SecondPlay =
            value == QStringLiteral("cycle") ? TSecondPlay::Cycle : TSecondPlay::Every;
        return CheckChoice(name, value, {QStringLiteral("every"), QStringLiteral("cycle")})
                   ? int{kExitOk}
                   : int{kExitUsage};
      }};
  return {balls, play};
}
