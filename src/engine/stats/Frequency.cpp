/*
 * Counts integer values and prints them as frequency report rows. BuildTable counts with
 * CountOccurring, optionally fills in zero-count rows, and lists the occurring values by falling
 * count. TFrequency::CreateFrequencyTable takes that table through the optional sort and
 * FillValues, which formats each row's percentage and star bar. For a single series it also builds
 * each value's steps (gaps between occurrences) and a dot-and-1 series text, and it drops either
 * column when its total size would exceed MaxFrequencyColumnChars. Print reads the results of
 * CreateFrequencyTable, so it must come after it.
 */
#include "engine/stats/Frequency.h"

#include <QCoreApplication>
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/base/Combinatorics.h"
#include "engine/base/NumbersInText.h"

using namespace Qt::StringLiterals;

namespace {

// Gives the translated strings of this file the "Frequency" context.
struct TText {
  Q_DECLARE_TR_FUNCTIONS(Frequency)
};

using TValueCount = std::pair<int32_t, int>;  // [value, count]

// The values that occur in `values`, ascending, with their counts. A counting array when the
// value span is small, else a sort of a copy, so a span of two billion costs nothing.
std::vector<TValueCount> CountOccurring(const iArray& values, int32_t lo, int32_t hi) {
  std::vector<TValueCount> result;
  const int64_t span = int64_t(hi) - lo + 1;
  // Dense counting is used when the span is at most MaxDenseFrequencySpan or four times the value
  // count. For example, 1000 values over 0..3000 give a limit of at least 4000, so they are
  // counted densely. The span is 64-bit so that the full int32 range does not overflow.
  const int64_t denseLimit = std::max<int64_t>(MaxDenseFrequencySpan, 4 * int64_t(values.size()));
  if (span <= denseLimit) {
    std::vector<int> counts(static_cast<size_t>(span), 0);
    for (int32_t v : values) ++At(counts, int64_t(v) - lo);
    for (size_t i = 0; i < counts.size(); ++i)
      if (counts[i] > 0) result.emplace_back(static_cast<int32_t>(lo + int64_t(i)), counts[i]);
    return result;
  }
  // This path gives the same ascending output as the dense one: each run of equal sorted values
  // becomes one entry.
  iArray sorted = values;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < sorted.size();) {
    size_t j = i;
    while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
    result.emplace_back(sorted[i], static_cast<int>(j - i));
    i = j;
  }
  return result;
}

// The table of all counted values. `withZeroRows`: the rows between the smallest and the
// largest value that never occur are listed with count 0 (only up to MaxDenseFrequencySpan).
TFrequencyTable BuildTable(const iArray& values, bool withZeroRows) {
  TFrequencyTable table;
  if (values.empty()) return table;
  const auto [loIt, hiIt] = std::minmax_element(values.begin(), values.end());
  const int32_t lo = *loIt;
  const int32_t hi = *hiIt;
  table.TotalCount = static_cast<int>(values.size());

  const std::vector<TValueCount> occurring = CountOccurring(values, lo, hi);
  const int64_t span = int64_t(hi) - lo + 1;
  // Zero rows are added only while the span fits MaxDenseFrequencySpan. Values {2, 2, 5} give rows
  // 2:2, 3:0, 4:0, 5:1, found by walking the ascending occurring list alongside v.
  if (withZeroRows && span <= MaxDenseFrequencySpan) {
    table.Table.reserve(static_cast<size_t>(span));
    size_t next = 0;
    for (int64_t v = lo; v <= hi; ++v) {
      int count = 0;
      if (next < occurring.size() && occurring[next].first == v) count = occurring[next++].second;
      table.Table.push_back({static_cast<int32_t>(v), count});
    }
  } else {
    table.Table.reserve(occurring.size());
    for (const auto& [value, count] : occurring) table.Table.push_back({value, count});
  }

  // Occurring values by decreasing count; the stable sort keeps ties ascending by value.
  std::vector<TValueCount> order = occurring;
  std::stable_sort(order.begin(), order.end(),
                   [](const TValueCount& a, const TValueCount& b) { return a.second > b.second; });
  table.MaxFreq = order.empty() ? 0 : order.front().second;
  table.RangeFrequencyOrder.reserve(order.size());
  for (const auto& vc : order) table.RangeFrequencyOrder.push_back(vc.first);
  return table;
}

iArray Flatten(const iArray2D& rows) {
  size_t total = 0;
  for (const iArray& row : rows) total += row.size();
  iArray all;
  all.reserve(total);
  for (const iArray& row : rows) all.insert(all.end(), row.begin(), row.end());
  return all;
}

// The first step, which is the gap before the first occurrence, is padded to 5 characters, and the
// others follow "..", each followed by a space. Steps {3, 5, 2} with sorting give "    3   ..   2
// 5 " plus 8 spaces.
QString StepsText(const iArray& steps, bool sortSteps) {
  if (steps.empty()) return {};
  QString text;
  text.reserve(5 + 8 + 8 + 12 * static_cast<qsizetype>(steps.size()));
  text += IntPadLeft(5, steps.front());
  text += u"   ..   "_s;
  iArray rest(steps.begin() + 1, steps.end());
  if (sortSteps) std::sort(rest.begin(), rest.end());
  for (int32_t step : rest) {
    text += QString::number(step);
    text += u' ';
  }
  text += QString(8, u' ');
  return text;
}

// The series-text template: every position a full stop, a space after every tenth one.
QString EmptySeriesText(size_t length) {
  // For a length of 25 the text has 27 characters, with spaces at 10 and 21.
  const qsizetype size = static_cast<qsizetype>(length) + static_cast<qsizetype>(length / 10);
  QString text(size, u'.');
  QChar* data = text.data();
  for (qsizetype p = 10; p < size; p += 11) data[p] = u' ';
  return text;
}

// Character index of series element `position` in the series text.
qsizetype SeriesTextIndex(size_t position) {
  // Element 12 sits at index 13, past one inserted space.
  return static_cast<qsizetype>(position) + static_cast<qsizetype>(position / 10);
}

}  // namespace

TFrequencyTable MakeFrequencyTable(const iArray& series) { return BuildTable(series, true); }

TFrequencyTable MakeFrequencyTableOfRows(const iArray2D& rows) {
  return BuildTable(Flatten(rows), true);
}

void SortRowsByColumn(iArray2D& rows, int column, bool ascending) {
  // A negative column, or any row too short to have it, leaves the rows in their order.
  if (column < 0) return;
  const size_t c = static_cast<size_t>(column);
  for (const iArray& row : rows)
    if (row.size() <= c) return;
  // A stable sort orders exactly as repeated passes of adjacent exchanges that never swap
  // equal keys would, without their quadratic cost.
  if (ascending)
    std::stable_sort(rows.begin(), rows.end(),
                     [c](const iArray& a, const iArray& b) { return a[c] < b[c]; });
  else
    std::stable_sort(rows.begin(), rows.end(),
                     [c](const iArray& a, const iArray& b) { return a[c] > b[c]; });
}

// The counter counts positions since the last occurrence, so the first step is the 1-based
// position of the first hit. Series {4, 1, 4, 4} with value 4 gives steps {1, 2, 1}.
iArray FrequencySteps(const iArray& series, int value) {
  iArray steps;
  int32_t counter = 1;
  for (int32_t v : series) {
    if (v == value) {
      steps.push_back(counter);
      counter = 0;
    }
    ++counter;
  }
  return steps;
}

QString FrequencySeriesText(const iArray& series, int value) {
  QString text = EmptySeriesText(series.size());
  QChar* data = text.data();
  for (size_t p = 0; p < series.size(); ++p)
    if (series[p] == value) data[SeriesTextIndex(p)] = u'1';
  return text;
}

// ---- TFrequency ----

QString TFrequency::GetValueTitle(int Value) const { return QString::number(Value); }

// The per-cent text rounds as the "0.00"-style format patterns of the reports do (DecimalText).
QString TFrequency::ProcentText(double procent) const {
  // A ProcentRazr outside 0..3 falls back to 2 decimals.
  int decimals = Otbor.ProcentRazr;
  if (decimals < 0 || decimals > 3) decimals = 2;
  return DecimalText(procent * 100.0, decimals, DecimalSeparator);
}

QString TFrequency::PrintValueFrequency(const TFrequencyValue& Value) const {
  QString line = PadRight(16, PadLeft(8, GetValueTitle(Value.Value)));
  line.reserve(70);
  // A zero share shows a dot in place of a percentage.
  line += PadLeft(8, Value.Procent > 0 ? Value.ProcentString : u"."_s);
  line += u"%   "_s;
  line += IntPadLeft(4, Value.Count);
  line += u' ';
  if (Value.Count <= 0) {
    line += u'.';
  } else {
    // scale = ceil(MaxFreq / 30); a count above MaxFreq (inconsistent input) scales by itself,
    // so the bar never exceeds 30 asterisks.
    const int64_t maxFreq = std::max(Value.MaxFreq, Value.Count);
    // With a MaxFreq of 95 the scale is (95 + 29)/30 = 4. A count of 95 then gets 23.75 → 24
    // stars, and a count of 10 gets 2.5 → 2 by half-even rounding.
    const int64_t scale = (maxFreq + 29) / 30;
    const int64_t stars = RoundHalfEven(double(Value.Count) / double(scale));
    line += QString(static_cast<qsizetype>(stars), u'*');
  }
  // The padding to 70 characters makes the steps and series columns start at one place on every
  // row.
  return PadRight(70, line);
}

// Each table row holds [value, count]. Every row carries the table's MaxFreq so that its bar is
// scaled against the same top count, and a TotalCount of 0 gives a 0 share.
void TFrequency::FillValues(const TFrequencyTable& table) {
  Values.reserve(table.Table.size());
  for (const iArray& row : table.Table) {
    TFrequencyValue fv;
    fv.Value = row[0];
    fv.Count = row[1];
    fv.Procent = table.TotalCount > 0 ? double(fv.Count) / double(table.TotalCount) : 0.0;
    fv.ProcentString = ProcentText(fv.Procent);
    fv.MaxFreq = table.MaxFreq;
    fv.FrequencyString = PrintValueFrequency(fv);
    Values.push_back(std::move(fv));
  }
  RangeFrequencyOrder = table.RangeFrequencyOrder;
}

void TFrequency::CreateFrequencyTable(const iArray& SourceRange) {
  // Clearing first stops a repeated call from adding to an earlier table's rows.
  Values.clear();
  RangeFrequencyOrder.clear();
  // Without zero rows from the start equals building them and dropping them afterwards.
  TFrequencyTable table = BuildTable(SourceRange, !Otbor.DelZero);
  // Column 1 is the count; the stable sort keeps equal counts in their ascending value order.
  if (Otbor.Sort) SortRowsByColumn(table.Table, 1, Otbor.SortUp);
  FillValues(table);
  const int64_t rows = static_cast<int64_t>(Values.size());
  m_seriesWidth = SeriesTextIndex(SourceRange.size());
  // For example, 50 rows of a 10 000-value series are 11 000 characters wide each, 550 000 in all,
  // which is compared against MaxFrequencyColumnChars.
  SeriesLeftOut = Otbor.PrintSeries && rows * m_seriesWidth > MaxFrequencyColumnChars;
  StepsLeftOut = false;

  if (Otbor.PrintSteps || (Otbor.PrintSeries && !SeriesLeftOut)) {
    // One walk over the series serves every value: linear in the series length.
    std::unordered_map<int32_t, size_t> indexOf;
    indexOf.reserve(Values.size());
    // Every value of SourceRange has a row, with or without zero rows, so the at() lookups below
    // always find one.
    for (size_t i = 0; i < Values.size(); ++i) indexOf.emplace(Values[i].Value, i);

    if (Otbor.PrintSteps) {
      for (TFrequencyValue& fv : Values) fv.Steps.reserve(static_cast<size_t>(fv.Count));
      std::vector<int64_t> lastPosition(Values.size(), -1);
      for (size_t p = 0; p < SourceRange.size(); ++p) {
        const size_t i = indexOf.at(SourceRange[p]);
        // lastPosition starts at −1, so a first occurrence at p gets step p + 1, which matches
        // FrequencySteps.
        Values[i].Steps.push_back(static_cast<int32_t>(int64_t(p) - lastPosition[i]));
        lastPosition[i] = int64_t(p);
      }
    }
    if (Otbor.PrintSeries && !SeriesLeftOut) {
      const QString empty = EmptySeriesText(SourceRange.size());
      for (TFrequencyValue& fv : Values) {
        fv.SeriesString = empty;
        // Each row gets its own buffer before the '1' marks are written into it.
        fv.SeriesString.detach();
      }
      for (size_t p = 0; p < SourceRange.size(); ++p)
        Values[indexOf.at(SourceRange[p])].SeriesString[SeriesTextIndex(p)] = u'1';
    }
  }

  // The steps column is at least 30 characters wide. Whether it is left out can only be judged
  // now, because its width is that of the longest steps text.
  qsizetype width = 30;
  for (TFrequencyValue& fv : Values) {
    fv.StepsString = StepsText(fv.Steps, Otbor.SortSteps);
    width = std::max(width, fv.StepsString.size());
  }
  m_stepsWidth = width;
  StepsLeftOut = Otbor.PrintSteps && rows * width > MaxFrequencyColumnChars;
  for (TFrequencyValue& fv : Values) {
    if (StepsLeftOut) {
      fv.Steps = iArray();
      fv.StepsString.clear();
    } else {
      // Padding every steps text to one width keeps the series column aligned.
      fv.StepsString = PadRight(static_cast<int>(width), fv.StepsString);
    }
  }
}

void TFrequency::CreateFrequencyTable(const iArray2D& SourceTable) {
  Values.clear();
  RangeFrequencyOrder.clear();
  // The table form builds neither steps nor series.
  TFrequencyTable table = BuildTable(Flatten(SourceTable), !Otbor.DelZero);
  if (Otbor.Sort) SortRowsByColumn(table.Table, 1, Otbor.SortUp);
  FillValues(table);
}

namespace {

// The note of a column left out: "Series not shown: ...".
QString LeftOutNote(const QString& column, qsizetype rows, qsizetype width) {
  // The row count, the width and the limit are printed with their thousands grouped.
  return TText::tr("%1: %2 rows of %3 characters, more than %4 characters.")
      .arg(column, GroupThousands(QString::number(rows)), GroupThousands(QString::number(width)),
           GroupThousands(QString::number(MaxFrequencyColumnChars)));
}

}  // namespace

void TFrequency::Print(TReportPane& reTemp) const {
  reTemp.AddLine(Otbor.TableTitle);
  const bool printSteps = Otbor.PrintSteps && !StepsLeftOut;
  const bool printSeries = Otbor.PrintSeries && !SeriesLeftOut;
  const qsizetype rows = static_cast<qsizetype>(Values.size());
  if (StepsLeftOut) reTemp.AddLine(LeftOutNote(TText::tr("Steps not shown"), rows, m_stepsWidth));
  if (SeriesLeftOut)
    reTemp.AddLine(LeftOutNote(TText::tr("Series not shown"), rows, m_seriesWidth));

  // The heading is padded to the first row's column widths so that its titles stand over the
  // columns.
  const qsizetype firstWidth = Values.empty() ? 0 : Values.front().FrequencyString.size();
  const qsizetype firstStepsWidth = Values.empty() ? 0 : Values.front().StepsString.size();
  QString heading = PadRight(16, PadLeft(8, Otbor.ValueTitle));
  heading += u"     %%"_s;
  heading += QString(10, u' ');
  heading += TText::tr("Frequency");
  heading = PadRight(static_cast<int>(firstWidth), heading);
  if (printSteps) {
    heading += TText::tr(" Skip   ..   Steps");
    heading = PadRight(static_cast<int>(firstWidth + firstStepsWidth), heading);
  }
  if (printSeries) heading += TText::tr("<-- <-- Series <-- <--");
  reTemp.AddLine(heading);

  int number = 0;
  for (const TFrequencyValue& fv : Values) {
    ++number;
    QString line = fv.FrequencyString;
    if (printSteps) line += fv.StepsString;
    if (printSeries) line += fv.SeriesString;
    const int index = reTemp.AddLine(line);
    // Only the frequency part of a row holding a SelectRed value is highlighted.
    if (!Otbor.SelectRed.empty() && ArrayContains(fv.Value, Otbor.SelectRed))
      reTemp.HighlightSpan(index, 0, static_cast<int>(fv.FrequencyString.size()), clRed, clWhite,
                           fsBold);
    // Stopping at MaxPrint rows comes before the blank line, so no blank line trails the last row
    // printed.
    if (Otbor.MaxPrint > 0 && number == Otbor.MaxPrint) break;
    if (Otbor.InsertSpace > 0 && number % Otbor.InsertSpace == 0) reTemp.AddLine(QString());
  }

  if (Otbor.PrintFreqOrder) {
    reTemp.AddLine(QString());
    reTemp.AddLine(TText::tr("In order of frequency: "));
    // The values are listed by falling count, with SelectRed values highlighted in the list too.
    const QString order = NumbersToText(0, RangeFrequencyOrder);
    const int index = reTemp.AddLine(order);
    HighlightNumbers(Otbor.SelectRed, index, 0, order, clRed, reTemp);
  }
}

// ---- TFrequencyWinCode ----

QString TFrequencyWinCode::GetValueTitle(int Value) const {
  // Values print as three digits: 47 gives "047". A digit outside 0..9 prints as x, so 1234
  // (hundreds digit 12) gives "x34", and a negative value gives "xxx".
  if (Value < 0) return u"xxx"_s;
  const int digits[3] = {Value / 100, (Value % 100) / 10, Value % 10};
  QString text;
  for (int d : digits) text += (d >= 0 && d <= 9) ? QChar(u'0' + d) : QChar(u'x');
  return text;
}

// ---- one-call form ----

void PrintFrequencyOfSeries(TReportPane& pane, const iArray& series, const QString& TableTitle,
                            const QString& ValueTitle, bool Sort, bool SortUp, bool DelZero,
                            int MaxPrint, bool PrintFreqOrder, const iArray& SelectRed,
                            QChar DecimalSeparator) {
  // Options not passed keep the values a new TFrequency starts with.
  TFrequency frequency;
  frequency.DecimalSeparator = DecimalSeparator;
  frequency.Otbor.TableTitle = TableTitle;
  frequency.Otbor.ValueTitle = ValueTitle;
  frequency.Otbor.Sort = Sort;
  frequency.Otbor.SortUp = SortUp;
  frequency.Otbor.DelZero = DelZero;
  frequency.Otbor.MaxPrint = MaxPrint;
  frequency.Otbor.PrintFreqOrder = PrintFreqOrder;
  frequency.Otbor.SelectRed = SelectRed;
  frequency.CreateFrequencyTable(series);
  frequency.Print(pane);
}
