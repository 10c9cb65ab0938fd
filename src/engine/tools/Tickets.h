#pragma once
// The user's own tickets as typed or pasted: one ticket a line that holds numbers. In a game of
// two pools a line holds the main balls, a "+", then the second pool's ("3 7 19 22 31 + 9"), and
// in a game of one a "+" is refused; a ticket without its second-pool balls is refused, not played
// without them, as the game's tickets always carry both and a silent "3 + 0" would misstate it.
// With keno spots every ticket holds exactly that many distinct balls (one k for the whole set, so
// that the chance side is one law).

#include <QString>
#include <QStringList>
#include <QStringView>

#include "engine/base/Arrays.h"
#include "engine/lottery/Lottery.h"

struct TTickets {
  iArray2D Main;      // each ticket's balls (the main pool's), as typed
  iArray2D Second;    // with a second pool: each ticket's second-pool balls, row for row
  QStringList Lines;  // each ticket's line as typed, for the messages (none: its balls shown)
};

struct TTicketsRead {
  TTickets Tickets;
  QString Fault;  // why the tickets are refused, naming the first faulty one; empty when read
};

// The tickets of a text for the lottery; spots > 0 asks tickets of that many balls.
TTicketsRead ReadTickets(QStringView text, const TLottery& lottery, int spots = 0);
// Why tickets already split into pools are refused (a ball outside its pool, a ticket not of
// `spots` balls, a second pool missing); empty when none is.
QString TicketsFault(const TTickets& tickets, const TLottery& lottery, int spots = 0);
