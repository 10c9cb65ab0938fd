#pragma once
// A wheel (a ticket system): b tickets of k numbers chosen among v numbers, with a guarantee
// "t if m": whenever m of the drawn balls are among the v chosen numbers, some ticket holds t
// of them (a covering design when m = t, a lotto design when m > t). The tickets are sets of
// positions 1 … v, a 64-bit mask each (bit i - 1 for position i); applied to the chosen
// numbers, position i stands for the i-th of them in ascending order.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Arrays.h"
#include "engine/wheels/WheelGuarantee.h"

using TTicketMask = uint64_t;

inline constexpr int kMaxWheelNumbers = 64;               // v: a ticket is one 64-bit mask
inline constexpr int64_t kMaxWheelSubsets = 100'000'000;  // C(v, m): the verifier's walk
inline constexpr int kMaxWheelTickets = 1'000'000;
inline constexpr int kMaxWheelBall = 255;  // a chosen number is a ball 1 … 255
// The guarantee t when nothing names one (a file without a header, the options' default):
// three matches, the smallest prize of the usual lotto; at most the ticket size.
inline constexpr int kDefaultWheelGuarantee = 3;

struct TWheel {
  int V = 0, K = 0, T = 0, M = 0;
  std::vector<TTicketMask> Tickets;
};

// Why a wheel of these sizes cannot be made or checked ("" when it can): v ≤ 64, 1 ≤ t ≤ m,
// t ≤ k < v, m ≤ v, C(v, m) ≤ 100,000,000 (the count is named).
QString WheelShapeFault(int v, int k, int t, int m);

// A ticket's positions (1 … v), ascending.
iArray TicketPositions(TTicketMask ticket);
// The mask of positions 1 … v.
TTicketMask TicketOf(const iArray& positions);

// How many tickets hold each position 1 … v (the balance of the wheel).
std::vector<int64_t> PositionCounts(const TWheel& wheel);

// The wheel's tickets with the chosen numbers (ascending) in place of the positions.
iArray2D ApplyWheel(const TWheel& wheel, const iArray& numbers);
// Why the wheel cannot be applied to these numbers ("" when it can: as many as its v).
QString WheelNumbersFault(const TWheel& wheel, const iArray& numbers);

// The lower bound on the size of any wheel of this shape: Schönheim's for a covering (m = t),
// the volume bound for a lotto design (C(v, m) over the m-sets one ticket guarantees), or the
// best published bound when it is higher (WheelRecords.h); a wheel this small is minimal.
int64_t WheelLowerBound(int v, int k, int t, int m);
// Which bound that is: "Schönheim bound", "volume bound", "published bound, <source>".
QString WheelBoundName(int v, int k, int t, int m);

// The lower bound on a wheel whose tickets all hold the keys (positions, WheelKeys.h): that of
// the other numbers' wheel, "t − c if m − c" over v − c numbers; 1 when the c keys alone hold t.
int64_t KeyedLowerBound(int v, int k, int t, int m, TTicketMask keys);

// The text of a wheel file: a header line "wheel v k t m size bound", then "also" and the other
// guarantees the wheel holds ("also 4 if 6, 5 if 5"), "keys" and the key positions, "numbers"
// and the chosen numbers, each when there are some; then one ticket per line as positions. A
// reader that knows only the older header ("wheel v k t m size bound [numbers …]") takes its
// first four values and the numbers after "numbers", and so still reads this one.
QString WheelText(const TWheel& wheel, const iArray& numbers = {}, TTicketMask keys = 0,
                  const std::vector<TWheelGuarantee>& also = {});

// A wheel read from a text: the header line when there is one, then one ticket per line that
// holds numbers (positions 1 … v, or the chosen numbers themselves when the header or
// `numbers` gives them and a ticket holds numbers outside 1 … v). The shape comes from the
// header, else from `shape` (v, t, m; k from the tickets; t = 3 at most k, m = t when neither
// names them). Nothing, with the reason, for a text that is no wheel.
struct TWheelShape {
  int V = 0, T = 0, M = 0;
};
struct TWheelRead {
  std::optional<TWheel> Wheel;
  iArray Numbers;        // the header's chosen numbers, ascending; empty when it names none
  TTicketMask Keys = 0;  // the header's key positions, on every ticket
  std::vector<TWheelGuarantee> Also;  // the header's other guarantees
  bool Header = false;                // the text has a header line
  QString Fault;                      // why not, naming the line
};
TWheelRead ReadWheel(QStringView text, const std::optional<TWheelShape>& shape = std::nullopt,
                     const iArray& numbers = {});
// The wheel of a file as ReadWheel reads it; a path that is no regular file (a folder, a device,
// a pipe, a link to one), a file larger than kMaxWheelFileBytes (TextRows.h) or no plain text is
// refused at once; every fault names the file.
TWheelRead ReadWheelFile(const QString& path,
                         const std::optional<TWheelShape>& shape = std::nullopt,
                         const iArray& numbers = {});
