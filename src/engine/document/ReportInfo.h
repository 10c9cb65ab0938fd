#pragma once
// What a report's parameter record says of its report: the name lotrix-cli gives it, a line
// for the help, and what it reads. Each record holds one as `static constexpr TReportInfo
// Report`, so the report registry is made from the records themselves, in any order.

// A typed series, a draws file, or only a game's shape (its name: "5x69+1x26").
enum class TNeeds { Series, Lottery, Game };

struct TReportInfo {
  const char16_t* Name;     // "hot-cold"
  const char16_t* Summary;  // one line for the help
  TNeeds Needs = TNeeds::Lottery;
  int MinBalls = 1;  // the fewest balls per draw it has anything to show for (pairs: 2)
};
