#include "cli/framework/SecondOptions.h"

#include "cli/framework/Command.h"

QString SecondBallsHelp() {
  return TCli::tr(
      "A game of two pools: the second pool's balls to play with the tickets, e.g. \"4 9 17\" "
      "(1..N2; default: none).");
}

QString SecondPlayHelp() {
  return TCli::tr(
      "every (default): every ticket once with each of the second-pool balls (each set of K2 of "
      "them); cycle: the tickets take them in turn.");
}

std::optional<TSecondChoice> ReadSecondOption(const QString& command, const QString& balls,
                                              TSecondPlay play, const TSecondPool& pool) {
  TSecondChoiceRead read = ReadSecondChoice(balls, pool, play);
  if (read.Fault.isEmpty()) return std::move(read.Choice);
  Err() << "lotrix-cli " << command << ": --second: " << read.Fault << '\n' << Qt::flush;
  return std::nullopt;
}
