#include "engine/tools/Tickets.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "engine/base/NumbersInText.h"
#include "engine/lottery/Spots.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Tools)
};

QString BallsText(const iArray& balls) {
  QStringList texts;
  for (const int32_t ball : balls) texts << QString::number(ball);
  return texts.join(u' ');
}

// The line as typed, else "3 7 19 22 31", or "3 7 19 22 31 + 9" with a second pool.
QString TicketText(const TTickets& tickets, size_t t, bool second) {
  if (std::cmp_less(t, tickets.Lines.size())) return tickets.Lines[static_cast<qsizetype>(t)];
  QString text = BallsText(tickets.Main[t]);
  if (second && t < tickets.Second.size() && !tickets.Second[t].empty())
    text += u" + "_s + BallsText(tickets.Second[t]);
  return text;
}

// The first ball of `balls` outside 1 … maxBall, or -1 (a ball read from text is never negative).
int32_t Outside(const iArray& balls, int maxBall) {
  const auto at = std::ranges::find_if(balls, [&](int32_t b) { return b < 1 || b > maxBall; });
  return at == balls.end() ? -1 : *at;
}

// The fault of ticket t, or "".
QString TicketFault(const TTickets& tickets, size_t t, const TLottery& lottery) {
  const bool two = lottery.Second.Has();
  const QString text = TicketText(tickets, t, two);
  if (const int32_t ball = Outside(tickets.Main[t], lottery.MaxBall); ball >= 0)
    return TText::tr(
               "Ticket %1 (\"%2\") holds the ball %3, outside 1 … %4 of this lottery: the "
               "tickets are refused.")
        .arg(t + 1)
        .arg(text)
        .arg(ball)
        .arg(lottery.MaxBall);
  if (two) {
    const iArray none;
    const iArray& second = t < tickets.Second.size() ? tickets.Second[t] : none;
    if (second.empty() || tickets.Main[t].empty())
      return TText::tr(
                 "Ticket %1 (\"%2\") is not the main balls, a \"+\" and the balls of the second "
                 "pool (as in \"3 7 19 22 31 + 9\"): the tickets are refused.")
          .arg(t + 1)
          .arg(text);
    if (const int32_t ball = Outside(second, lottery.Second.MaxBall); ball >= 0)
      return TText::tr(
                 "Ticket %1 (\"%2\") holds the ball %3 in its second pool, outside 1 … %4: the "
                 "tickets are refused.")
          .arg(t + 1)
          .arg(text)
          .arg(ball)
          .arg(lottery.Second.MaxBall);
  }
  return {};
}

}  // namespace

QString TicketsFault(const TTickets& tickets, const TLottery& lottery, int spots) {
  for (size_t t = 0; t < tickets.Main.size(); ++t)
    if (QString fault = TicketFault(tickets, t, lottery); !fault.isEmpty()) return fault;
  return SpotsFault(tickets.Main, spots);
}

TTicketsRead ReadTickets(QStringView text, const TLottery& lottery, int spots) {
  TTicketsRead read;
  TTickets& tickets = read.Tickets;
  const bool two = lottery.Second.Has();
  for (const QString& line : SplitLines(text)) {
    const qsizetype plus = line.indexOf(u'+');
    iArray main = ExtractNumbers(QStringView(line).left(plus < 0 ? line.size() : plus));
    iArray second = plus < 0 ? iArray() : ExtractNumbers(QStringView(line).mid(plus + 1));
    if (main.empty() && second.empty()) continue;
    if (!two && plus >= 0) {
      // A second pool this game has not: its balls would be read as main ones.
      read.Fault = TicketsFault(tickets, lottery);
      if (read.Fault.isEmpty())
        read.Fault = TText::tr(
                         "Ticket %1 (\"%2\") holds a \"+\", but %3 has no second pool: the "
                         "tickets are refused.")
                         .arg(tickets.Main.size() + 1)
                         .arg(line.simplified(), lottery.GameText());
      return read;
    }
    if (plus >= 0 && line.indexOf(u'+', plus + 1) >= 0) second.clear();  // refused: two "+"
    tickets.Main.push_back(std::move(main));
    tickets.Lines.append(line.simplified());
    if (two) tickets.Second.push_back(std::move(second));
  }
  read.Fault = TicketsFault(tickets, lottery, spots);
  return read;
}
