#include "engine/import/ImportColumns.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>

#include "engine/base/Arrays.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Import)
};

// The rows a guess looks at.
constexpr size_t kSampleRows = 200;
constexpr size_t kDateSampleRows = 50;

// The words of a column name, lower case: letters and digits apart ("Num1" = num, 1).
QStringList Words(const QString& name) {
  static const QRegularExpression kWord(u"[^\\W\\d_]+|\\d+|#"_s);
  QStringList words;
  for (const QRegularExpressionMatch& match : kWord.globalMatch(name.toLower()))
    words.push_back(match.captured());
  return words;
}

bool NameHas(const TResultTable& table, int column, const QSet<QString>& words) {
  if (column >= table.Header.size()) return false;
  const QStringList own = Words(table.Header[column]);
  return std::any_of(own.begin(), own.end(), [&](const QString& w) { return words.contains(w); });
}

const QSet<QString> kDrawWords = {u"draw"_s, u"drawing"_s, u"draws"_s, u"tirage"_s,
                                  u"id"_s,   u"no"_s,      u"nr"_s,    u"#"_s,
                                  u"game"_s, u"тираж"_s,   u"номер"_s};
const QSet<QString> kDateWords = {u"date"_s,  u"day"_s,   u"drawn"_s,
                                  u"datum"_s, u"fecha"_s, u"дата"_s};
const QSet<QString> kIgnoreWords = {
    u"bonus"_s,      u"extra"_s,    u"power"_s,      u"powerball"_s,     u"pb"_s,
    u"mega"_s,       u"megaball"_s, u"multiplier"_s, u"megaplier"_s,     u"jackpot"_s,
    u"prize"_s,      u"prizes"_s,   u"winners"_s,    u"winner"_s,        u"payout"_s,
    u"sales"_s,      u"star"_s,     u"stars"_s,      u"supplementary"_s, u"supp"_s,
    u"additional"_s, u"lucky"_s,    u"plus"_s,       u"доп"_s,           u"дополнительный"_s,
    u"бонус"_s,      u"приз"_s,     u"джекпот"_s,    u"выигрыш"_s,       u"победители"_s};
// A second pool's column has a word starting with one of these in its name ("Powerball",
// "red_ball", "Lucky Star 1", "numbers.bonus"); a multiplier or a prize column whose name
// starts the same ("power_play", "Megaplier") has one holding one of the others.
constexpr std::array kPoolWords = {u"bonus",  u"power", u"mega",  u"red",  u"gold",
                                   u"yellow", u"star",  u"lucky", u"extra"};
constexpr std::array kNotPoolWords = {u"play",  u"plier",  u"multi", u"jackpot",
                                      u"prize", u"winner", u"sale",  u"payout"};

const QSet<QString> kListWords = {u"numbers"_s, u"winning"_s, u"balls"_s, u"result"_s,
                                  u"results"_s, u"шары"_s,    u"числа"_s, u"результат"_s};

int NumberCount(QStringView cell) {
  int count = 0;
  bool inRun = false;
  for (const QChar c : cell) {
    const bool digit = c >= u'0' && c <= u'9';
    if (digit && !inRun) ++count;
    inRun = digit;
  }
  return count;
}

bool PoolNamed(const TResultTable& table, int column) {
  if (column >= table.Header.size()) return false;
  bool pool = false;
  for (const QString& word : Words(table.Header[column])) {
    for (const char16_t* other : kNotPoolWords)
      if (word.contains(QStringView(other))) return false;
    for (const char16_t* start : kPoolWords) pool = pool || word.startsWith(QStringView(start));
  }
  return pool;
}

// All but one in ten (or one) of the cells: a mistyped ball is the check's to name, not a reason
// to miss the column.
bool Mostly(int part, int whole) { return part >= whole - std::max(1, whole / 10); }

// The first rows, split once: every column's guess reads them.
using TSample = std::vector<TRowCells>;

TSample Sample(const TResultTable& table) {
  TSample sample(std::min(kSampleRows, table.Rows.size()));
  for (size_t r = 0; r < sample.size(); ++r) table.Split(table.Rows[r], sample[r]);
  return sample;
}

// What the first rows of a column hold.
struct TProfile {
  int Cells = 0, Whole = 0, Balls = 0, Lists = 0, Steps = 0, Pairs = 0, Dates = 0;
  TDateReading DateReading;
};

void ProfileDates(const TSample& sample, int column, TProfile& profile) {
  std::vector<QStringView> cells;
  for (const TRowCells& row : sample) {
    if (!row[column].isEmpty()) cells.push_back(row[column]);
    if (cells.size() == kDateSampleRows) break;
  }
  profile.DateReading = SurveyDates(cells, profile.Dates);
}

TProfile Profile(const TSample& sample, int column, const TImportOptions& options) {
  TProfile profile;
  int64_t previous = -1;
  bool datable = false;  // a cell that is more than a number of 7 digits (a ball, a draw)
  for (const TRowCells& row : sample) {
    const QStringView cell = row[column];
    if (cell.isEmpty()) continue;
    ++profile.Cells;
    if (NumberCount(cell) >= options.BallsInDraw) ++profile.Lists;
    datable = datable || !IsWholeNumber(cell, 7);
    if (!IsWholeNumber(cell, 10)) continue;
    ++profile.Whole;
    const int64_t value = cell.toLongLong();
    if (value >= 1 && value <= options.MaxBall) ++profile.Balls;
    if (previous >= 0) {
      ++profile.Pairs;
      if (value - previous == 1 || previous - value == 1) ++profile.Steps;
    }
    previous = value;
  }
  // A column of balls or draw numbers holds no dates: not surveyed.
  if (datable) ProfileDates(sample, column, profile);
  return profile;
}

// A column named by the user: its number from 1, or its name (case ignored).
int NamedColumn(const TResultTable& table, QString name, QString& fault) {
  name = name.trimmed();
  if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
    name = name.sliced(1, name.size() - 2);
  bool number = false;
  const int index = name.toInt(&number);
  if (number && index >= 1 && index <= table.Columns) return index - 1;
  for (qsizetype c = 0; c < table.Header.size(); ++c)
    if (table.Header[c].trimmed().compare(name, Qt::CaseInsensitive) == 0)
      return static_cast<int>(c);
  fault = TText::tr("The file has no column %1 (its columns: %2).")
              .arg(u"\""_s + name + u"\""_s, ColumnList(table));
  return -1;
}

std::vector<int> NamedBalls(const TResultTable& table, const QString& text, QString& fault) {
  std::vector<int> columns;
  if (const qsizetype dots = text.indexOf(u".."_s); dots >= 0) {
    const int from = NamedColumn(table, text.left(dots), fault);
    const int to = from < 0 ? -1 : NamedColumn(table, text.mid(dots + 2), fault);
    for (int c = from; to >= 0 && c <= to; ++c) columns.push_back(c);
    if (to >= 0 && from > to) fault = TText::tr("The ball columns %1 run backwards.").arg(text);
    return columns;
  }
  static const QRegularExpression kSeparators(u"[,;\\s]+"_s);
  for (const QString& name : text.split(
           text.contains(u',') ? QRegularExpression(u"[,;]"_s) : kSeparators, Qt::SkipEmptyParts)) {
    const int column = NamedColumn(table, name, fault);
    if (column < 0) return {};
    columns.push_back(column);
  }
  return columns;
}

// The user's column, or the guess when none is named; -1 (none) for "none".
int ChosenColumn(const TResultTable& table, const QString& named, QString& fault, int guess) {
  if (named.trimmed().isEmpty()) return guess;
  if (named.trimmed().compare(u"none"_s, Qt::CaseInsensitive) == 0) return -1;
  return NamedColumn(table, named, fault);
}

// A column of whole numbers named as draw numbers, else one that counts up or down by one.
int GuessDraw(const TResultTable& table, const std::vector<TProfile>& profiles,
              const std::vector<bool>& skipped) {
  auto whole = [&](int c) {
    const TProfile& p = profiles[static_cast<size_t>(c)];
    return !skipped[static_cast<size_t>(c)] && p.Cells > 0 && p.Whole * 10 >= p.Cells * 9;
  };
  for (int c = 0; c < table.Columns; ++c)
    if (whole(c) && NameHas(table, c, kDrawWords) && !NameHas(table, c, kDateWords)) return c;
  for (int c = 0; c < table.Columns; ++c) {
    const TProfile& p = profiles[static_cast<size_t>(c)];
    if (whole(c) && p.Pairs > 0 && p.Steps * 10 >= p.Pairs * 9) return c;
  }
  return -1;
}

// A column named as dates whose values read as dates, else any column whose values do, else a
// column named as dates (whose dates then do not read).
int GuessDate(const TResultTable& table, const std::vector<TProfile>& profiles,
              const std::vector<bool>& skipped, int draw) {
  auto free = [&](int c) { return !skipped[static_cast<size_t>(c)] && c != draw; };
  auto reads = [&](int c) {
    const TProfile& p = profiles[static_cast<size_t>(c)];
    return p.Cells > 0 && p.Dates * 10 >= p.Cells * 8;
  };
  for (int c = 0; c < table.Columns; ++c)
    if (free(c) && NameHas(table, c, kDateWords) && reads(c)) return c;
  for (int c = 0; c < table.Columns; ++c)
    if (free(c) && reads(c)) return c;
  for (int c = 0; c < table.Columns; ++c)
    if (free(c) && NameHas(table, c, kDateWords)) return c;
  return -1;
}

// The first K neighbouring columns of balls 1 … N (or exactly K such columns), else one column
// that holds K numbers or more in every row.
std::vector<int> GuessBalls(const TResultTable& table, const std::vector<TProfile>& profiles,
                            const std::vector<bool>& free, int k) {
  std::vector<int> candidates, run;
  for (int c = 0; c < table.Columns; ++c) {
    const TProfile& p = profiles[static_cast<size_t>(c)];
    const bool ball = free[static_cast<size_t>(c)] && p.Cells > 0 && Mostly(p.Whole, p.Cells) &&
                      Mostly(p.Balls, p.Whole);
    if (!ball) {
      run.clear();
      continue;
    }
    candidates.push_back(c);
    run.push_back(c);
    if (static_cast<int>(run.size()) == k) return run;
  }
  if (static_cast<int>(candidates.size()) == k) return candidates;
  int list = -1;
  for (int c = 0; c < table.Columns; ++c) {
    const TProfile& p = profiles[static_cast<size_t>(c)];
    if (!free[static_cast<size_t>(c)] || p.Cells == 0 || p.Whole * 10 >= p.Cells * 9 ||
        p.Lists * 10 < p.Cells * 9)
      continue;
    if (NameHas(table, c, kListWords)) return {c};
    if (list < 0) list = c;
  }
  return list < 0 ? std::vector<int>{} : std::vector<int>{list};
}

std::vector<int> ChosenBalls(const TResultTable& table, const TImportOptions& options,
                             const std::vector<TProfile>& profiles, std::vector<bool> free,
                             QString& fault) {
  const int k = options.BallsInDraw;
  if (!options.Balls.trimmed().isEmpty()) {
    std::vector<int> balls = NamedBalls(table, options.Balls.trimmed(), fault);
    if (fault.isEmpty() && balls.size() != 1 && static_cast<int>(balls.size()) != k)
      fault = TText::tr(
                  "%1 ball columns are named, and a draw has %2 balls (or name the one "
                  "column that holds them all).")
                  .arg(balls.size())
                  .arg(k);
    return balls;
  }
  for (int c = 0; c < table.Columns; ++c)
    if (NameHas(table, c, kIgnoreWords) || (options.Second.Has() && PoolNamed(table, c)))
      free[static_cast<size_t>(c)] = false;
  std::vector<int> balls = GuessBalls(table, profiles, free, k);
  if (balls.empty())
    fault = TText::tr(
                "No %1 columns of balls 1 … %2 were found (the columns: %3): name the "
                "ball columns.")
                .arg(k)
                .arg(options.MaxBall)
                .arg(ColumnList(table));
  return balls;
}

// How many balls of 1 … n2 a column's cells hold (numbers alone, as "9" or "3|7"), as its
// first cell says, when most of its first rows hold such a cell; else 0 (a multiplier "3X").
int PoolBallsIn(const TSample& sample, int column, int n2) {
  int cells = 0, balls = 0, perCell = 0;
  iArray numbers;
  for (const TRowCells& row : sample) {
    const QStringView cell = row[column];
    if (cell.isEmpty()) continue;
    ++cells;
    if (!OnlyNumbers(cell)) continue;
    NumbersInCell(cell, numbers);
    if (perCell == 0) perCell = static_cast<int>(numbers.size());
    balls += std::all_of(numbers.begin(), numbers.end(), [&](int v) { return v >= 1 && v <= n2; })
                 ? 1
                 : 0;
  }
  return cells > 0 && Mostly(balls, cells) ? perCell : 0;
}

// Whether the one column of all the balls holds K + K2 numbers in most of the first rows: a
// list such as "07 17 22 37 63 16" ends with the second pool's balls.
bool ListEndsWithSecond(const TSample& sample, int column, int numbers) {
  int cells = 0, holding = 0;
  for (const TRowCells& row : sample) {
    if (row[column].isEmpty()) continue;
    ++cells;
    holding += NumberCount(row[column]) == numbers ? 1 : 0;
  }
  return cells > 0 && Mostly(holding, cells);
}

// The second pool's columns as guessed: those named as one, in the file's order, that hold its
// balls, as many as hold K2 of them; else the one column of all the balls when its lists end
// with K2 more; none when neither adds up to K2.
std::vector<int> GuessSecond(const TResultTable& table, const TSample& sample,
                             const std::vector<bool>& free, const TImportOptions& options,
                             const std::vector<int>& balls) {
  const TSecondPool second = options.Second;
  std::vector<int> columns;
  int held = 0;
  for (int c = 0; c < table.Columns && held < second.BallsInDraw; ++c) {
    if (!free[static_cast<size_t>(c)] || !PoolNamed(table, c)) continue;
    if (const int in = PoolBallsIn(sample, c, second.MaxBall); in > 0) {
      columns.push_back(c);
      held += in;
    }
  }
  if (held == second.BallsInDraw) return columns;
  if (balls.size() == 1 &&
      ListEndsWithSecond(sample, balls.front(), options.BallsInDraw + second.BallsInDraw))
    return balls;
  return {};
}

// The columns named as a second pool that hold its balls and were not taken: a guess among
// several is said, so that the user can name another.
std::vector<int> OtherPoolColumns(const TResultTable& table, const TSample& sample,
                                  const std::vector<bool>& free, const TImportColumns& found,
                                  int maxBall) {
  std::vector<int> others;
  if (found.SecondInList()) return others;
  for (int c = 0; c < table.Columns; ++c)
    if (free[static_cast<size_t>(c)] && std::ranges::count(found.Second, c) == 0 &&
        PoolNamed(table, c) && PoolBallsIn(sample, c, maxBall) > 0)
      others.push_back(c);
  return others;
}

QString SecondTakenFault(const TResultTable& table, int column) {
  return TText::tr(
             "%1 is read as another column already, or skipped: it cannot hold the second "
             "pool.")
      .arg(ColumnName(table, column));
}

// The second pool's columns the user names (separated by commas), each one free; "none" names
// none.
std::vector<int> NamedSecond(const TResultTable& table, const QString& named,
                             const std::vector<bool>& free, QString& fault) {
  std::vector<int> columns;
  if (named.compare(u"none"_s, Qt::CaseInsensitive) == 0) return columns;
  for (const QString& name : named.split(u',', Qt::SkipEmptyParts)) {
    const int c = NamedColumn(table, name, fault);
    if (c >= 0 && !free[static_cast<size_t>(c)]) fault = SecondTakenFault(table, c);
    if (!fault.isEmpty()) return {};
    columns.push_back(c);
  }
  return columns;
}

// The second pool's columns: none for a draws file of one pool (naming some is a fault), else
// those named or guessed, which must be some.
std::vector<int> ChosenSecond(const TResultTable& table, const TImportOptions& options,
                              const TSample& sample, const std::vector<bool>& free,
                              const std::vector<int>& balls, QString& fault) {
  const QString named = options.Bonus.trimmed();
  if (!options.Second.Has()) {
    if (!named.isEmpty() && named.compare(u"none"_s, Qt::CaseInsensitive) != 0)
      fault = TText::tr(
          "The second pool's columns are named, and the draws file has one pool (its name gives "
          "a second one after a \"+\", as \"5x69+1x26 powerball.txt\" does).");
    return {};
  }
  std::vector<int> columns = named.isEmpty() ? GuessSecond(table, sample, free, options, balls)
                                             : NamedSecond(table, named, free, fault);
  if (columns.empty() && fault.isEmpty())
    fault = TText::tr(
                "The draws file holds a second pool of %1 of %2, and no column of the file is "
                "read as it (the columns: %3): name its columns, or import into a draws file of "
                "one pool.")
                .arg(options.Second.BallsInDraw)
                .arg(options.Second.MaxBall)
                .arg(ColumnList(table));
  return columns;
}

// How the date column reads: from its first rows, or from all of them when the first rows do
// not tell the day from the month (a keno file's first hundred draws may share a date).
TDateReading ColumnDates(const TResultTable& table, const TSample& sample, int column,
                         const std::vector<TProfile>& profiles) {
  const TDateReading& reading = profiles[static_cast<size_t>(column)].DateReading;
  if (!reading.Undecided || table.Rows.size() <= sample.size()) return reading;
  int64_t dayFirst = 0, monthFirst = 0;
  TRowCells split;
  for (const TTableRow& row : table.Rows) {
    table.Split(row, split);
    dayFirst += ReadPublishedDate(split[column], true).isValid() ? 1 : 0;
    monthFirst += ReadPublishedDate(split[column], false).isValid() ? 1 : 0;
  }
  if (dayFirst == monthFirst) return reading;
  std::vector<QStringView> cells;
  for (const TRowCells& row : sample) cells.push_back(row[column]);
  int read = 0;
  const bool dayFirstWins = dayFirst > monthFirst;
  return SurveyDates(cells, read, &dayFirstWins);
}

}  // namespace

TImportColumns FindImportColumns(const TResultTable& table, const TImportOptions& options,
                                 QString& fault) {
  const auto columns = static_cast<size_t>(table.Columns);
  std::vector<bool> skipped(columns, false);
  for (const QString& name : options.SkipColumns.split(u',', Qt::SkipEmptyParts)) {
    const int c = NamedColumn(table, name, fault);
    if (c < 0) return {};
    skipped[static_cast<size_t>(c)] = true;
  }
  const TSample sample = Sample(table);
  std::vector<TProfile> profiles;
  profiles.reserve(columns);
  for (int c = 0; c < table.Columns; ++c) profiles.push_back(Profile(sample, c, options));
  TImportColumns found;
  found.Draw = ChosenColumn(table, options.DrawColumn, fault, GuessDraw(table, profiles, skipped));
  if (!fault.isEmpty()) return {};
  found.Date = ChosenColumn(table, options.DateColumn, fault,
                            GuessDate(table, profiles, skipped, found.Draw));
  if (!fault.isEmpty()) return {};
  if (found.Date >= 0) found.Dates = ColumnDates(table, sample, found.Date, profiles);
  std::vector<bool> free(columns);
  for (size_t c = 0; c < columns; ++c)
    free[c] = !skipped[c] && static_cast<int>(c) != found.Draw && static_cast<int>(c) != found.Date;
  // Columns the user names as the second pool hold no main balls; a guess takes what is left.
  const bool namedSecond = !options.Bonus.trimmed().isEmpty();
  if (namedSecond) found.Second = ChosenSecond(table, options, sample, free, {}, fault);
  for (const int c : found.Second) free[static_cast<size_t>(c)] = false;
  if (fault.isEmpty()) found.Balls = ChosenBalls(table, options, profiles, free, fault);
  for (const int c : found.Balls)
    if (fault.isEmpty() && std::ranges::count(found.Second, c) > 0)
      fault = SecondTakenFault(table, c);
  for (const int c : found.Balls) free[static_cast<size_t>(c)] = false;
  if (!namedSecond && fault.isEmpty()) {
    found.Second = ChosenSecond(table, options, sample, free, found.Balls, fault);
    found.SecondNotTaken = OtherPoolColumns(table, sample, free, found, options.Second.MaxBall);
  }
  if (!fault.isEmpty()) return {};
  const auto read = [&](int c) {
    return c == found.Draw || c == found.Date || std::ranges::count(found.Balls, c) > 0 ||
           std::ranges::count(found.Second, c) > 0;
  };
  for (int c = 0; c < table.Columns; ++c)
    if (!read(c)) found.Ignored.push_back(c);
  return found;
}
