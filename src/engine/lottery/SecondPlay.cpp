#include "engine/lottery/SecondPlay.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/base/Combinatorics.h"
#include "engine/base/Language.h"
#include "engine/base/NumberList.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(SecondPool)
};

QString BallsText(const iArray& balls) {
  QStringList texts;
  for (const int32_t ball : balls) texts << QString::number(ball);
  return texts.join(u' ');
}

}  // namespace

TSecondChoiceRead ReadSecondChoice(QStringView text, const TSecondPool& pool, TSecondPlay play) {
  TSecondChoiceRead read;
  read.Choice.Play = play;
  if (text.trimmed().isEmpty()) return read;
  if (!pool.Has()) {
    read.Fault = TText::tr(
        "This game has no second pool: no second-pool balls can be played with it (a draws file "
        "named as \"5x69+1x26 powerball.txt\" has one).");
    return read;
  }
  if (const QString bad = BadBallListPiece(text, pool.MaxBall); !bad.isEmpty()) {
    read.Fault = TText::tr(
                     "The second-pool balls hold \"%1\": give whole numbers 1 … %2 parted by "
                     "blanks or commas, and ranges as \"1 .. 10\".")
                     .arg(bad)
                     .arg(pool.MaxBall);
    return read;
  }
  bool cut = false;  // never: every number was checked to be at most N2
  iArray balls = ParseNumberList(text, &cut, pool.MaxBall);
  if (std::ssize(balls) < pool.BallsInDraw) {
    read.Fault = TText::tr("Choose %1 second-pool balls or more: a ticket plays %1 of them.")
                     .arg(pool.BallsInDraw);
    return read;
  }
  const int64_t sets = BinomialCount(static_cast<int>(balls.size()), pool.BallsInDraw);
  if (sets > kMaxSecondSets) {
    read.Fault = TText::tr(
                     "The chosen second-pool balls make %1 sets of %2, more than %3: choose "
                     "fewer balls.")
                     .arg(CountText(sets))
                     .arg(pool.BallsInDraw)
                     .arg(CountText(kMaxSecondSets));
    return read;
  }
  read.Choice.Sets = AllCombinations(balls, pool.BallsInDraw);
  read.Choice.Balls = std::move(balls);
  return read;
}

QString SecondPlayName(TSecondPlay play) {
  return play == TSecondPlay::Cycle ? u"cycle"_s : u"every"_s;
}

int64_t PlayedCount(int64_t tickets, const TSecondChoice& choice) {
  if (!choice.Chosen() || choice.Play == TSecondPlay::Cycle) return tickets;
  return tickets * std::ssize(choice.Sets);
}

iArray2D PlaySecondPool(const iArray2D& tickets, const TSecondChoice& choice) {
  if (!choice.Chosen()) return tickets;
  iArray2D played;
  played.reserve(static_cast<size_t>(PlayedCount(std::ssize(tickets), choice)));
  const auto add = [&played](const iArray& ticket, const iArray& set) {
    iArray& row = played.emplace_back(ticket);
    row.insert(row.end(), set.begin(), set.end());
  };
  for (size_t t = 0; t < tickets.size(); ++t) {
    if (choice.Play == TSecondPlay::Cycle) {
      add(tickets[t], choice.Sets[t % choice.Sets.size()]);
      continue;
    }
    for (const iArray& set : choice.Sets) add(tickets[t], set);
  }
  return played;
}

QString PlayedCountText(int64_t tickets, const TSecondChoice& choice) {
  const int64_t played = PlayedCount(tickets, choice);
  const int k2 = choice.Sets.empty() ? 0 : static_cast<int>(choice.Sets.front().size());
  const bool every = choice.Play == TSecondPlay::Every;
  QString text;
  if (k2 == 1)
    text = every ? TText::tr(
                       "Tickets played: %1, each main-pool combination with each of the %2 "
                       "second-pool balls (%3).")
                 : TText::tr(
                       "Tickets played: %1, the main-pool combinations taking the %2 "
                       "second-pool balls (%3) in turn.");
  else
    text = every ? TText::tr(
                       "Tickets played: %1, each main-pool combination with each of the %2 "
                       "sets of %4 second-pool balls (of %3).")
                 : TText::tr(
                       "Tickets played: %1, the main-pool combinations taking the %2 sets "
                       "of %4 second-pool balls (of %3) in turn.");
  text = text.arg(CountText(played)).arg(std::ssize(choice.Sets)).arg(BallsText(choice.Balls));
  return k2 == 1 ? text : text.arg(k2);
}

QString TooManyPlayedMessage(int64_t played) {
  return TText::tr(
             "With their second-pool balls the tickets are %1, more than %2: they are not "
             "written out; choose fewer second-pool balls or play them in turn.")
      .arg(CountText(played), CountText(kMaxPlayedTickets));
}
