#include "engine/import/ImportDates.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Longer cells are no dates: they are never tokenised.
constexpr qsizetype kMaxDateChars = 64;

// Month names (each month's in English, German and Russian, nominative and genitive); a word
// of three letters or more that begins one of them names the month ("Sept", "янв", "Mär").
const std::array<std::initializer_list<QStringView>, 12> kMonths = {{
    {u"january", u"januar", u"jänner", u"январь", u"января"},
    {u"february", u"februar", u"февраль", u"февраля"},
    {u"march", u"märz", u"maerz", u"март", u"марта"},
    {u"april", u"апрель", u"апреля"},
    {u"may", u"mai", u"май", u"мая"},
    {u"june", u"juni", u"июнь", u"июня"},
    {u"july", u"juli", u"июль", u"июля"},
    {u"august", u"август", u"августа"},
    {u"september", u"сентябрь", u"сентября"},
    {u"october", u"oktober", u"октябрь", u"октября"},
    {u"november", u"ноябрь", u"ноября"},
    {u"december", u"dezember", u"декабрь", u"декабря"},
}};
// Weekdays: a word of two letters or more that begins one of these, or a Russian abbreviation.
constexpr std::array<QStringView, 18> kWeekdays = {
    u"monday",  u"tuesday",   u"wednesday", u"thursday",    u"friday",     u"saturday",
    u"sunday",  u"montag",    u"dienstag",  u"mittwoch",    u"donnerstag", u"freitag",
    u"samstag", u"sonnabend", u"sonntag",   u"понедельник", u"вторник",    u"среда"};
constexpr std::array<QStringView, 14> kRussianWeekdays = {
    u"четверг", u"пятница", u"суббота", u"воскресенье", u"среду", u"пятницу", u"субботу",
    u"пн",      u"вт",      u"ср",      u"чт",          u"пт",    u"сб",      u"вс"};
// Words a date may carry that say nothing of it: a time's marks, "г." after a Russian year.
constexpr std::array<QStringView, 11> kFillers = {u"t",  u"z",  u"utc", u"gmt", u"am",  u"pm",
                                                  u"at", u"um", u"uhr", u"г",   u"года"};
constexpr std::array<QStringView, 4> kOrdinals = {u"st", u"nd", u"rd", u"th"};

// Names are compared whatever the case of the word ("JUNE", "Sat"), without a lowered copy.
bool Same(QStringView name, QStringView word) {
  return name.compare(word, Qt::CaseInsensitive) == 0;
}

bool Begins(QStringView name, QStringView word, qsizetype least) {
  return word.size() >= least && name.startsWith(word, Qt::CaseInsensitive);
}

int MonthOf(QStringView word) {
  for (size_t m = 0; m < kMonths.size(); ++m)
    for (const QStringView name : kMonths[m])
      if (Same(name, word) || Begins(name, word, 3)) return static_cast<int>(m) + 1;
  return 0;
}

bool IsWeekday(QStringView word) {
  for (const QStringView name : kWeekdays)
    if (Begins(name, word, 2)) return true;
  for (const QStringView name : kRussianWeekdays)
    if (Same(name, word) || Begins(name, word, 3)) return true;
  return false;
}

template <size_t N>
bool IsOneOf(QStringView word, const std::array<QStringView, N>& words) {
  return std::any_of(words.begin(), words.end(), [&](QStringView w) { return Same(w, word); });
}

// A date's parts as written, up to a time (a number followed by ':').
struct TDateParts {
  struct TNumber {
    int64_t Value = 0;
    qsizetype Digits = 0, Begin = 0;
  };
  std::array<TNumber, 3> Numbers{};
  int Count = 0;  // numbers read
  int Month = 0;  // a month's name, 1 … 12
  qsizetype MonthBegin = 0, MonthLength = 0;
  std::vector<std::pair<qsizetype, qsizetype>> Weekdays;  // where each weekday's name stands
  QChar Separator;    // the first mark between two numbers (a blank when only blanks)
  qsizetype End = 0;  // where the date stops
};

bool ReadNumber(QStringView text, qsizetype& i, TDateParts& parts) {
  qsizetype j = i;
  while (j < text.size() && text[j].isDigit() && text[j].unicode() < 128) ++j;
  if (j < text.size() && text[j] == u':') return false;  // a time: the date ends before it
  if (parts.Count == 3 || j - i > 14) {
    parts.Count = -1;
    return false;
  }
  if (parts.Count > 0 && parts.Separator.isNull()) parts.Separator = u' ';
  parts.Numbers[static_cast<size_t>(parts.Count++)] = {text.sliced(i, j - i).toLongLong(), j - i,
                                                       i};
  i = j;
  return true;
}

// False when a word is no part of a date.
bool ReadWord(QStringView text, qsizetype& i, TDateParts& parts) {
  qsizetype j = i;
  while (j < text.size() && text[j].isLetter()) ++j;
  const QStringView word = text.sliced(i, j - i);
  const bool afterDigit = i > 0 && text[i - 1].isDigit();
  if (const int month = MonthOf(word); month > 0 && parts.Month == 0) {
    parts.Month = month;
    parts.MonthBegin = i;
    parts.MonthLength = j - i;
  } else if (IsWeekday(word)) {
    parts.Weekdays.emplace_back(i, j - i);
  } else if (!IsOneOf(word, kFillers) && !(afterDigit && IsOneOf(word, kOrdinals))) {
    return false;
  }
  i = j;
  return true;
}

// What no date looks like, told without reading it: too long, no digit, or digits alone of
// another length than yyyyMMdd or epoch seconds or milliseconds (a ball, a draw number).
bool CannotBeDate(QStringView text) {
  if (text.size() > kMaxDateChars) return true;
  qsizetype digits = 0;
  for (const QChar c : text) digits += c.isDigit() ? 1 : 0;
  return digits == 0 || (digits == text.size() && digits != 8 && digits != 10 && digits != 13);
}

bool Tokenize(QStringView text, TDateParts& parts) {
  if (CannotBeDate(text)) return false;
  qsizetype i = 0;
  while (i < text.size()) {
    const QChar c = text[i];
    if (c.isDigit() && c.unicode() < 128) {
      if (!ReadNumber(text, i, parts)) break;
    } else if (c.isLetter()) {
      if (!ReadWord(text, i, parts)) return false;
    } else {
      if (parts.Count > 0 && (parts.Separator.isNull() || parts.Separator == u' ') &&
          !c.isSpace() && c != u',')
        parts.Separator = c;
      ++i;
    }
  }
  parts.End = i;
  return parts.Count > 0;
}

// The roles of the numbers: which is the year, the month, the day.
struct TRoles {
  int Year = -1, Month = -1, Day = -1;  // indexes into Numbers; Month -1 with a month's name
  enum TEpoch { None, Seconds, Milliseconds } Epoch = None;
  bool Compact = false;  // yyyyMMdd
};

bool Assign(const TDateParts& parts, bool dayFirst, TRoles& roles) {
  const auto digits = [&](int n) { return parts.Numbers[static_cast<size_t>(n)].Digits; };
  if (parts.Month > 0) {
    if (parts.Count != 2) return false;
    const bool yearFirst = digits(0) == 4;
    roles.Year = yearFirst ? 0 : 1;
    roles.Day = yearFirst ? 1 : 0;
    return true;
  }
  if (parts.Count == 1) {
    roles.Compact = digits(0) == 8;
    roles.Epoch = digits(0) == 10   ? TRoles::Seconds
                  : digits(0) == 13 ? TRoles::Milliseconds
                                    : TRoles::None;
    return roles.Compact || roles.Epoch != TRoles::None;
  }
  // Three numbers apart from blanks alone ("1 5 9" is three balls, not a date).
  if (parts.Count != 3 || parts.Separator == u' ' || digits(1) > 2) return false;
  if (digits(0) == 4) {
    roles = {0, 1, 2};
  } else {
    if (digits(0) > 2 || (digits(2) != 4 && digits(2) != 2)) return false;
    roles.Year = 2;
    roles.Day = dayFirst ? 0 : 1;
    roles.Month = dayFirst ? 1 : 0;
  }
  return true;
}

QDate DateOf(const TDateParts& parts, const TRoles& roles) {
  const auto number = [&](int n) { return parts.Numbers[static_cast<size_t>(n)]; };
  if (roles.Epoch != TRoles::None) {
    const int64_t seconds = number(0).Value / (roles.Epoch == TRoles::Milliseconds ? 1000 : 1);
    const QDate date = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).date();
    return date.year() >= 1970 && date.year() <= 2100 ? date : QDate();
  }
  if (roles.Compact) {
    const int64_t v = number(0).Value;
    return {static_cast<int>(v / 10000), static_cast<int>(v / 100 % 100),
            static_cast<int>(v % 100)};
  }
  const auto year = number(roles.Year);
  if (year.Digits != 2 && year.Digits != 4) return {};
  int y = static_cast<int>(year.Value);
  if (year.Digits == 2) y += y >= kTwoDigitYearPivot ? 1900 : 2000;
  const auto day = number(roles.Day);
  if (day.Digits > 2) return {};
  const int month = roles.Month >= 0 ? static_cast<int>(number(roles.Month).Value) : parts.Month;
  return {y, month, static_cast<int>(day.Value)};
}

// The date's pattern: each part's letters in its place, the rest as written.
QString Shape(QStringView text, const TDateParts& parts, const TRoles& roles) {
  if (roles.Epoch != TRoles::None)
    return roles.Epoch == TRoles::Seconds ? u"epoch seconds"_s : u"epoch milliseconds"_s;
  if (roles.Compact) return u"yyyyMMdd"_s;
  std::vector<std::tuple<qsizetype, qsizetype, QString>> pieces;
  const auto number = [&](int n) { return parts.Numbers[static_cast<size_t>(n)]; };
  const auto put = [&](int n, QChar letter) {
    if (n >= 0)
      pieces.emplace_back(
          number(n).Begin, number(n).Digits,
          QString(letter == u'y' ? number(n).Digits : std::min<qsizetype>(number(n).Digits, 2),
                  letter));
  };
  put(roles.Year, u'y');
  put(roles.Month, u'M');
  put(roles.Day, u'd');
  if (parts.Month > 0) {
    const QStringView word = text.sliced(parts.MonthBegin, parts.MonthLength);
    const auto& names = kMonths[static_cast<size_t>(parts.Month - 1)];
    const bool whole =
        std::any_of(names.begin(), names.end(), [&](QStringView name) { return Same(name, word); });
    pieces.emplace_back(parts.MonthBegin, parts.MonthLength, whole ? u"MMMM"_s : u"MMM"_s);
  }
  for (const auto& [begin, length] : parts.Weekdays)
    pieces.emplace_back(begin, length, length <= 3 ? u"ddd"_s : u"dddd"_s);
  std::sort(pieces.begin(), pieces.end());
  QString shape;
  qsizetype at = 0;
  for (const auto& [begin, length, letters] : pieces) {
    shape += text.sliced(at, begin - at) + letters;
    at = begin + length;
  }
  shape += text.sliced(at, parts.End - at);
  return shape.trimmed();
}

bool Ambiguous(const TDateParts& parts) {
  return parts.Month == 0 && parts.Count == 3 && parts.Numbers[0].Digits <= 2 &&
         parts.Numbers[0].Value <= 12 && parts.Numbers[1].Value <= 12;
}

}  // namespace

QDate ReadPublishedDate(QStringView text, bool dayFirst) {
  TDateParts parts;
  TRoles roles;
  if (!Tokenize(text.trimmed(), parts) || !Assign(parts, dayFirst, roles)) return {};
  return DateOf(parts, roles);
}

TDateReading SurveyDates(const std::vector<QStringView>& cells, int& read, const bool* dayFirst) {
  int readDayFirst = 0, readMonthFirst = 0;
  QChar ambiguousSeparator;
  for (const QStringView cell : cells) {
    TDateParts parts;
    if (!Tokenize(cell.trimmed(), parts)) continue;
    for (const bool dayBeforeMonth : {true, false}) {
      TRoles roles;
      if (Assign(parts, dayBeforeMonth, roles) && DateOf(parts, roles).isValid())
        ++(dayBeforeMonth ? readDayFirst : readMonthFirst);
    }
    if (ambiguousSeparator.isNull() && Ambiguous(parts)) ambiguousSeparator = parts.Separator;
  }
  TDateReading reading;
  reading.Undecided =
      dayFirst == nullptr && readDayFirst == readMonthFirst && !ambiguousSeparator.isNull();
  reading.DayFirst = dayFirst != nullptr              ? *dayFirst
                     : readDayFirst != readMonthFirst ? readDayFirst > readMonthFirst
                                                      : ambiguousSeparator != u'/';
  read = reading.DayFirst ? readDayFirst : readMonthFirst;
  for (const QStringView cell : cells) {
    const QStringView text = cell.trimmed();
    TDateParts parts;
    TRoles roles;
    if (!Tokenize(text, parts) || !Assign(parts, reading.DayFirst, roles) ||
        !DateOf(parts, roles).isValid())
      continue;
    reading.Shape = Shape(text, parts, roles);
    reading.TwoDigitYears =
        roles.Year >= 0 && parts.Numbers[static_cast<size_t>(roles.Year)].Digits == 2;
    break;
  }
  return reading;
}
