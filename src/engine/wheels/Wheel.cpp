#include "engine/wheels/Wheel.h"

#include <QCoreApplication>
#include <algorithm>
#include <bit>
#include <limits>

#include "engine/base/Combinatorics.h"
#include "engine/base/Language.h"
#include "engine/document/ReportPane.h"
#include "engine/lottery/TextRows.h"
#include "engine/wheels/WheelRecords.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Wheels)
};

int64_t CeilDiv(int64_t a, int64_t b) { return (a + b - 1) / b; }

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

QString WheelShapeFault(int v, int k, int t, int m) {
  if (v < 2 || v > kMaxWheelNumbers)
    return TText::tr("A wheel is made of 2 to %1 chosen numbers, not %2.")
        .arg(kMaxWheelNumbers)
        .arg(v);
  if (t < 1 || t > m) return TText::tr("The guarantee \"%1 if %2\" needs 1 ≤ t ≤ m.").arg(t).arg(m);
  if (k < t || k >= v)
    return TText::tr(
               "Tickets of %1 numbers over %2 chosen numbers cannot guarantee %3: a ticket "
               "holds at least t and fewer than the chosen numbers.",
               nullptr, k)
        .arg(k)
        .arg(v)
        .arg(t);
  if (m > v)
    return TText::tr("The condition m = %1 is more than the %2 chosen numbers.").arg(m).arg(v);
  const int64_t subsets = BinomialCount(v, m);
  if (subsets < 0 || subsets > kMaxWheelSubsets)
    return TText::tr("%1 numbers have %2 sets of %3: a wheel is checked over at most %4 of them.",
                     nullptr, m)
        .arg(v)
        .arg(CountText(BinomialText(v, m)))
        .arg(m)
        .arg(CountText(QString::number(kMaxWheelSubsets)));
  return {};
}

iArray TicketPositions(TTicketMask ticket) {
  iArray positions;
  for (; ticket != 0; ticket &= ticket - 1) positions.push_back(std::countr_zero(ticket) + 1);
  return positions;
}

TTicketMask TicketOf(const iArray& positions) {
  TTicketMask ticket = 0;
  for (const int32_t p : positions)
    if (p >= 1 && p <= kMaxWheelNumbers) ticket |= TTicketMask{1} << (p - 1);
  return ticket;
}

std::vector<int64_t> PositionCounts(const TWheel& wheel) {
  std::vector<int64_t> counts(static_cast<size_t>(std::max(wheel.V, 0)), 0);
  for (const TTicketMask ticket : wheel.Tickets)
    for (const int32_t p : TicketPositions(ticket))
      if (p <= wheel.V) ++At(counts, p - 1);
  return counts;
}

iArray2D ApplyWheel(const TWheel& wheel, const iArray& numbers) {
  iArray sorted = numbers;
  std::sort(sorted.begin(), sorted.end());
  iArray2D rows;
  rows.reserve(wheel.Tickets.size());
  for (const TTicketMask ticket : wheel.Tickets) {
    iArray row;
    for (const int32_t p : TicketPositions(ticket))
      if (p <= std::ssize(sorted)) row.push_back(At(sorted, p - 1));
    rows.push_back(std::move(row));
  }
  return rows;
}

QString WheelNumbersFault(const TWheel& wheel, const iArray& numbers) {
  if (std::ssize(numbers) == wheel.V) return {};
  return TText::tr("The wheel is for %1 numbers, and %2 are chosen.", nullptr, wheel.V)
      .arg(wheel.V)
      .arg(numbers.size());
}

namespace {

// Schönheim's bound for a covering, the volume bound for a lotto design.
int64_t FormulaBound(int v, int k, int t, int m) {
  if (m == t) {
    // Schönheim: L(v, k, t) = ⌈v/k ⌈(v-1)/(k-1) … ⌈(v-t+1)/(k-t+1)⌉ … ⌉⌉.
    int64_t bound = 1;
    for (int i = t - 1; i >= 0; --i) bound = CeilDiv((v - i) * bound, k - i);
    return bound;
  }
  // Volume: every m-set needs a ticket holding t of it; one ticket does so for the m-sets
  // meeting it in t … min(k, m) positions.
  int64_t perTicket = 0;
  for (int i = t; i <= std::min(k, m); ++i)
    perTicket += BinomialCount(k, i) * BinomialCount(v - k, m - i);
  return CeilDiv(BinomialCount(v, m), std::max<int64_t>(perTicket, 1));
}

}  // namespace

int64_t WheelLowerBound(int v, int k, int t, int m) {
  if (!WheelShapeFault(v, k, t, m).isEmpty()) return 0;
  const std::optional<TWheelRecord> record = PublishedWheelRecord(v, k, t, m);
  return std::max(FormulaBound(v, k, t, m), record ? record->LowerBound : 0);
}

QString WheelBoundName(int v, int k, int t, int m) {
  const std::optional<TWheelRecord> record = PublishedWheelRecord(v, k, t, m);
  if (WheelShapeFault(v, k, t, m).isEmpty() && record &&
      record->LowerBound > FormulaBound(v, k, t, m))
    return TText::tr("published bound, %1").arg(record->Source);
  return t == m ? TText::tr("Schönheim bound") : TText::tr("volume bound");
}

int64_t KeyedLowerBound(int v, int k, int t, int m, TTicketMask keys) {
  const int c = std::popcount(keys);
  return t <= c ? 1 : WheelLowerBound(v - c, k - c, t - c, m - c);
}

QString WheelText(const TWheel& wheel, const iArray& numbers, TTicketMask keys,
                  const std::vector<TWheelGuarantee>& also) {
  // The bound of the wheel that holds every guarantee: the highest of theirs.
  int64_t bound = KeyedLowerBound(wheel.V, wheel.K, wheel.T, wheel.M, keys);
  for (const auto& [t, m] : also)
    bound = std::max(bound, KeyedLowerBound(wheel.V, wheel.K, t, m, keys));
  QString text = u"wheel %1 %2 %3 %4 %5 %6"_s.arg(wheel.V)
                     .arg(wheel.K)
                     .arg(wheel.T)
                     .arg(wheel.M)
                     .arg(wheel.Tickets.size())
                     .arg(bound);
  if (!also.empty()) text += u" also "_s + WheelGuaranteesText(also);
  if (keys != 0) {
    text += u" keys"_s;
    for (const int32_t p : TicketPositions(keys)) text += u' ' + QString::number(p);
  }
  if (!numbers.empty()) {
    iArray sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    text += u" numbers"_s;
    for (const int32_t n : sorted) text += u' ' + QString::number(n);
  }
  text += u'\n';
  for (const TTicketMask ticket : wheel.Tickets) {
    QStringList positions;
    for (const int32_t p : TicketPositions(ticket)) positions << QString::number(p);
    text += positions.join(u' ') + u'\n';
  }
  return text;
}

namespace {

// The numbers of a line as ExtractNumbers reads them (any other character parts them); the
// first that is none of 0 … 2147483647 (a minus sign right before it, not after a digit, or
// too many digits) is returned as written, "" when there is none.
QString LineValues(QStringView line, iArray& values) {
  values.clear();
  for (qsizetype i = 0; i < line.size();) {
    if (!IsAsciiDigit(line[i])) {
      ++i;
      continue;
    }
    qsizetype end = i;
    int64_t value = 0;
    while (end < line.size() && IsAsciiDigit(line[end])) {
      value = std::min<int64_t>(value * 10 + (line[end].unicode() - u'0'), int64_t{1} << 40);
      ++end;
    }
    const bool negative = i > 0 && line[i - 1] == u'-' && (i < 2 || !IsAsciiDigit(line[i - 2]));
    if (negative || value > std::numeric_limits<int32_t>::max())
      return line.mid(negative ? i - 1 : i, end - i + (negative ? 1 : 0)).toString();
    values.push_back(static_cast<int32_t>(value));
    i = end;
  }
  return {};
}

// The lines of a wheel's text: the header's shape (else the one given), other guarantees, key
// positions and chosen numbers, and the rows that hold numbers, with their line numbers.
struct TWheelLines {
  std::optional<TWheelShape> Header;
  int K = 0;  // the header's ticket size (0: none)
  iArray Numbers, Keys;
  std::vector<TWheelGuarantee> Also;
  int HeaderLine = 0;
  iArray2D Rows;
  std::vector<int> LineNumbers;
  QString Fault;
};

// The part of a header after `word` up to the next of the header's words ("" without it).
QStringView PartAfter(QStringView line, QStringView word) {
  const qsizetype at = line.indexOf(word);
  if (at < 0) return {};
  qsizetype end = line.size();
  for (const QStringView other : {u"also", u"keys", u"numbers"})
    if (const qsizetype next = line.indexOf(other, at + word.size()); next >= 0)
      end = std::min(end, next);
  return line.mid(at + word.size(), end - at - word.size());
}

// The header "wheel v k t m [size bound] [also T if M, …] [keys p …] [numbers n …]" into
// `read`; false, with the fault, when it names too little or something that is none of these.
bool ReadHeader(QStringView line, int lineNumber, TWheelLines& read) {
  qsizetype shapeEnd = line.size();
  for (const QStringView word : {u"also", u"keys", u"numbers"})
    if (const qsizetype at = line.indexOf(word); at >= 0) shapeEnd = std::min(shapeEnd, at);
  iArray values;
  QString bad = LineValues(line.left(shapeEnd), values);
  if (bad.isEmpty()) bad = LineValues(PartAfter(line, u"keys"), read.Keys);
  if (bad.isEmpty()) bad = LineValues(PartAfter(line, u"numbers"), read.Numbers);
  if (!bad.isEmpty()) {
    read.Fault =
        TText::tr("Line %1: %2 is no whole number 0 … 2147483647.").arg(lineNumber).arg(bad);
    return false;
  }
  if (values.size() < 4) {
    read.Fault = TText::tr("Line %1: a wheel's header names v, k, t and m.").arg(lineNumber);
    return false;
  }
  if (const QStringView also = PartAfter(line, u"also"); !also.trimmed().isEmpty()) {
    TWheelGuarantees guarantees = ParseWheelGuarantees(also);
    if (!guarantees.Fault.isEmpty()) {
      read.Fault = TText::tr("Line %1: %2").arg(lineNumber).arg(guarantees.Fault);
      return false;
    }
    read.Also = std::move(guarantees.List);
  }
  read.Header = TWheelShape{values[0], values[2], values[3]};
  read.K = values[1];
  read.HeaderLine = lineNumber;
  return true;
}

TWheelLines ReadWheelLines(QStringView text, const std::optional<TWheelShape>& shape) {
  TWheelLines read;
  read.Header = shape;
  int lineNumber = 0;
  iArray values;
  for (QStringView line : text.split(u'\n')) {
    ++lineNumber;
    const QStringView trimmed = line.trimmed();
    if (trimmed.startsWith(u"wheel")) {
      if (!ReadHeader(trimmed, lineNumber, read)) return read;
      continue;
    }
    if (const QString bad = LineValues(trimmed, values); !bad.isEmpty()) {
      read.Fault = TText::tr("Line %1: %2 is neither a position nor a chosen number.")
                       .arg(lineNumber)
                       .arg(bad);
      return read;
    }
    if (values.empty()) continue;
    if (std::ssize(read.Rows) >= kMaxWheelTickets) {
      read.Fault = TText::tr("More than %1 tickets: no wheel this program handles.")
                       .arg(CountText(QString::number(kMaxWheelTickets)));
      return read;
    }
    read.Rows.push_back(values);
    read.LineNumbers.push_back(lineNumber);
  }
  if (read.Rows.empty()) read.Fault = TText::tr("The text holds no ticket.");
  return read;
}

// Why the header's chosen numbers are none for a wheel of v numbers ("" when they are).
QString HeaderNumbersFault(const TWheelLines& lines, int v) {
  if (lines.Numbers.empty()) return {};
  iArray sorted = lines.Numbers;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (sorted[i] < 1 || sorted[i] > kMaxWheelBall)
      return TText::tr("Line %1: the chosen number %2 is not one of 1 … %3.")
          .arg(lines.HeaderLine)
          .arg(sorted[i])
          .arg(kMaxWheelBall);
    if (i > 0 && sorted[i] == sorted[i - 1])
      return TText::tr("Line %1: the chosen number %2 stands twice.")
          .arg(lines.HeaderLine)
          .arg(sorted[i]);
  }
  if (std::ssize(sorted) != v)
    return TText::tr("Line %1: the header names %2 chosen numbers for a wheel of %3.", nullptr, v)
        .arg(lines.HeaderLine)
        .arg(sorted.size())
        .arg(v);
  return {};
}

// The ticket of a row of positions 1 … v, or of chosen numbers (`sorted`, when not null);
// the fault names the line.
QString TicketOfRow(const iArray& row, int line, int v, const iArray* sorted, TTicketMask& ticket) {
  ticket = 0;
  for (const int32_t value : row) {
    int position = value;
    if (sorted != nullptr) {
      const auto at = std::lower_bound(sorted->begin(), sorted->end(), value);
      position =
          at != sorted->end() && *at == value ? static_cast<int>(at - sorted->begin()) + 1 : 0;
    }
    if (position < 1 || position > std::min(v, kMaxWheelNumbers))
      return TText::tr("Line %1: %2 is neither a position 1 … %3 nor one of the chosen numbers.")
          .arg(line)
          .arg(value)
          .arg(v);
    const TTicketMask bit = TTicketMask{1} << (position - 1);
    if ((ticket & bit) != 0)
      return TText::tr("Line %1: %2 stands twice in the ticket.").arg(line).arg(value);
    ticket |= bit;
  }
  return {};
}

// The header's key positions as a mask, into `keys`: each a position 1 … v once, fewer than a
// ticket holds and at most m, on every ticket; the fault names the line.
QString HeaderKeysFault(const TWheelLines& lines, const TWheel& wheel, TTicketMask& keys) {
  keys = 0;
  for (const int32_t p : lines.Keys) {
    if (p < 1 || p > wheel.V)
      return TText::tr("Line %1: the key position %2 is not one of 1 … %3.")
          .arg(lines.HeaderLine)
          .arg(p)
          .arg(wheel.V);
    const TTicketMask bit = TTicketMask{1} << (p - 1);
    if ((keys & bit) != 0)
      return TText::tr("Line %1: the key position %2 stands twice.").arg(lines.HeaderLine).arg(p);
    keys |= bit;
  }
  const int c = std::popcount(keys);
  if (c >= wheel.K || c > wheel.M)
    return (c >= wheel.K
                ? TText::tr("Line %1: %n keys leave no room on tickets of %2 numbers.", nullptr, c)
                      .arg(lines.HeaderLine)
                      .arg(wheel.K)
                : TText::tr("Line %1: %n keys cannot all be among %2 drawn balls.", nullptr, c)
                      .arg(lines.HeaderLine)
                      .arg(wheel.M));
  for (size_t r = 0; r < wheel.Tickets.size(); ++r)
    if (const TTicketMask missing = keys & ~wheel.Tickets[r]; missing != 0)
      return TText::tr("Line %1: the ticket lacks the key position %2, which every ticket holds.")
          .arg(lines.LineNumbers[r])
          .arg(std::countr_zero(missing) + 1);
  return {};
}

// The header's other guarantees, each one the wheel's shape allows, into `also` (the wheel's
// own left out); the fault names the line.
QString HeaderAlsoFault(const TWheelLines& lines, const TWheel& wheel,
                        std::vector<TWheelGuarantee>& also) {
  also.clear();
  for (const auto& [t, m] : lines.Also) {
    if (const QString fault = WheelShapeFault(wheel.V, wheel.K, t, m); !fault.isEmpty())
      return TText::tr("Line %1: %2").arg(lines.HeaderLine).arg(fault);
    if (TWheelGuarantee{t, m} != TWheelGuarantee{wheel.T, wheel.M}) also.push_back({t, m});
  }
  return {};
}

}  // namespace

TWheelRead ReadWheel(QStringView text, const std::optional<TWheelShape>& shape,
                     const iArray& numbers) {
  TWheelRead read;
  const TWheelLines lines = ReadWheelLines(text, shape);
  if (!lines.Fault.isEmpty()) {
    read.Fault = lines.Fault;
    return read;
  }
  const std::optional<TWheelShape>& header = lines.Header;  // the header's, else the shape given
  // The tickets may be written with the header's chosen numbers, else with those given.
  iArray sorted = lines.Numbers.empty() ? numbers : lines.Numbers;
  std::sort(sorted.begin(), sorted.end());
  // v: the header's, else the chosen numbers', else the largest position.
  int v = header && header->V > 0 ? header->V : static_cast<int>(sorted.size());
  if (v == 0)
    for (const iArray& row : lines.Rows) v = std::max(v, *std::max_element(row.begin(), row.end()));
  read.Fault = HeaderNumbersFault(lines, v);
  if (!read.Fault.isEmpty()) return read;
  // Positions when every number is one, else the chosen numbers themselves.
  const bool positions =
      sorted.empty() || std::all_of(lines.Rows.begin(), lines.Rows.end(), [v](const iArray& row) {
        return std::all_of(row.begin(), row.end(), [v](int32_t p) { return p >= 1 && p <= v; });
      });
  TWheel wheel{v, lines.K, 0, 0, {}};
  for (size_t r = 0; r < lines.Rows.size(); ++r) {
    TTicketMask ticket = 0;
    read.Fault =
        TicketOfRow(lines.Rows[r], lines.LineNumbers[r], v, positions ? nullptr : &sorted, ticket);
    if (!read.Fault.isEmpty()) return read;
    const int size = std::popcount(ticket);
    if (wheel.K == 0) wheel.K = size;
    if (size != wheel.K) {
      read.Fault =
          TText::tr("Line %1: a ticket of %2 numbers in a wheel of tickets of %3.", nullptr, size)
              .arg(lines.LineNumbers[r])
              .arg(size)
              .arg(wheel.K);
      return read;
    }
    wheel.Tickets.push_back(ticket);
  }
  wheel.T = header && header->T > 0 ? header->T : std::min(kDefaultWheelGuarantee, wheel.K);
  wheel.M = header && header->M > 0 ? header->M : wheel.T;
  read.Fault = WheelShapeFault(wheel.V, wheel.K, wheel.T, wheel.M);
  if (read.Fault.isEmpty()) read.Fault = HeaderKeysFault(lines, wheel, read.Keys);
  if (read.Fault.isEmpty()) read.Fault = HeaderAlsoFault(lines, wheel, read.Also);
  if (!read.Fault.isEmpty()) {
    read.Keys = 0;
    read.Also.clear();
    return read;
  }
  read.Header = lines.HeaderLine > 0;
  read.Wheel = std::move(wheel);
  read.Numbers = lines.Numbers.empty() ? iArray{} : sorted;
  return read;
}

TWheelRead ReadWheelFile(const QString& path, const std::optional<TWheelShape>& shape,
                         const iArray& numbers) {
  QString text, reason;
  if (const TReadFault fault = ReadWholeText(path, text, reason, TTextFile::Wheel);
      fault != TReadFault::None) {
    TWheelRead read;
    read.Fault = ReadFaultMessage(fault, path, reason, TTextFile::Wheel);
    return read;
  }
  TWheelRead read = ReadWheel(text, shape, numbers);
  if (!read.Fault.isEmpty()) read.Fault = u"%1: %2"_s.arg(path, read.Fault);
  return read;
}
