#include "engine/import/ResultTableJson.h"

#include <QCoreApplication>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/Language.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Import)
};

using TJson = nlohmann::json;

// A JSON file is held twice while it is read (its text and its UTF-8): bounded lower.
constexpr qsizetype kMaxJsonChars = 32 * 1024 * 1024;
// A list of records is looked for under at most this many objects ({"data": {"draws": []}}).
constexpr size_t kMaxListDepth = 4;

// One list of records as the first pass found it.
struct TListSurvey {
  QString Key;  // "results", "data.draws"; empty for the list that is the whole file
  int64_t Records = 0;
  int64_t DrawLike = 0;  // records holding three numbers of 1 … 999 or more
  bool LooksLikeDraws() const { return Records > 0 && DrawLike * 2 >= Records; }
};

// Numbers of 1 … 999 in a value: a ball is one, "5 12 23" three, a date "2024-01-31" two.
int SmallNumbers(QStringView value) {
  int count = 0;
  for (qsizetype i = 0; i < value.size();) {
    qsizetype end = i;
    while (end < value.size() && value[end].isDigit()) ++end;
    if (end > i && end - i <= 3 && value.sliced(i, end - i).toInt() >= 1) ++count;
    i = end > i ? end : i + 1;
  }
  return count;
}

// The events of a streaming parse. The first pass (chosen < 0) surveys every list of
// records; the second reads the records of list number `chosen` into cells: an object's
// values by their key ("a.b" for an object inside it), an array's by their place, the values
// of an array inside a record joined by blanks.
class TJsonReader {
public:
  TJsonReader(int chosen, TResultTable& table) : m_chosen(chosen), m_table(table) {}

  std::vector<TListSurvey> Lists;
  QString Store;
  QString Error;  // the parser's words, or a bound passed

  bool null() { return Scalar({}); }
  bool boolean(bool value) { return Scalar(value ? u"true"_s : u"false"_s); }
  bool number_integer(TJson::number_integer_t value) { return Scalar(QString::number(value)); }
  bool number_unsigned(TJson::number_unsigned_t value) { return Scalar(QString::number(value)); }
  bool number_float(TJson::number_float_t value, const TJson::string_t& raw) {
    // In range before the cast: a double past int64_t's range cast to it is undefined.
    if (value < 1e15 && value > -1e15 && value == static_cast<double>(static_cast<int64_t>(value)))
      return Scalar(QString::number(static_cast<int64_t>(value)));
    return Scalar(QString::fromStdString(raw));
  }
  bool string(TJson::string_t& value) {
    return Scalar(QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
  }
  bool binary(TJson::binary_t& /*value*/) { return Scalar({}); }
  bool start_object(size_t /*elements*/) { return Open(false); }
  bool key(TJson::string_t& name) {
    m_stack.back().Key = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(size_t /*elements*/) { return Open(true); }
  bool end_array() { return Close(); }
  bool parse_error(size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& error) {
    const QString what = QString::fromUtf8(error.what());
    const qsizetype at = what.indexOf(u"parse error at "_s);
    Error = TText::tr("The file is no valid JSON: %1.")
                .arg(at < 0 ? what : what.sliced(at + 15).chopped(what.endsWith(u'.') ? 1 : 0));
    return false;
  }

private:
  struct TFrame {
    bool Array = false;
    QString Key;    // an object's key being read
    int Index = 0;  // an array's element being read (counted in a record)
  };

  bool Surveying() const { return m_chosen < 0; }
  bool InList() const { return m_list >= 0; }
  size_t RecordDepth() const { return static_cast<size_t>(m_list) + 1; }

  // A list of records stands at the top, or under objects alone.
  bool IsListPlace() const {
    return m_stack.size() <= kMaxListDepth &&
           std::none_of(m_stack.begin(), m_stack.end(), [](const TFrame& f) { return f.Array; });
  }

  QString KeyPath(size_t from) const {
    QStringList keys;
    for (size_t i = from; i < m_stack.size() && !m_stack[i].Array; ++i)
      keys.push_back(m_stack[i].Key);
    return keys.join(u'.');
  }

  bool Open(bool array) {
    if (!InList() && array && IsListPlace()) {
      const int number = m_lists++;
      if (Surveying()) Lists.push_back({KeyPath(0), 0, 0});
      if (Surveying() || number == m_chosen) m_list = static_cast<qsizetype>(m_stack.size());
    } else if (InList() && m_stack.size() == RecordDepth()) {
      BeginRecord();
    }
    m_stack.push_back({array, {}, 0});
    return true;
  }

  bool Close() {
    const size_t depth = m_stack.size() - 1;
    m_stack.pop_back();
    if (!InList()) return true;
    if (depth == static_cast<size_t>(m_list)) {
      m_list = -1;
    } else if (depth == RecordDepth()) {
      return EndRecord();
    } else if (depth == RecordDepth() + 1) {
      ++m_stack[RecordDepth()].Index;
    }
    return true;
  }

  bool Scalar(const QString& value) {
    if (!InList()) return true;
    if (m_stack.size() == RecordDepth()) {  // a record of one value
      BeginRecord();
      AddToCell(0, value);
      return EndRecord();
    }
    TFrame& record = m_stack[RecordDepth()];
    if (Surveying())
      AddToCell(0, value);
    else
      AddToCell(record.Array ? record.Index : Column(KeyPath(RecordDepth())), value);
    if (m_stack.size() == RecordDepth() + 1) ++record.Index;
    return true;
  }

  int Column(const QString& name) {
    qsizetype column = m_table.Header.indexOf(name);
    if (column < 0 && m_table.Header.size() < kMaxTableColumns) {
      m_table.Header.push_back(name);
      column = m_table.Header.size() - 1;
    }
    return static_cast<int>(column);
  }

  void BeginRecord() {
    m_numbers = 0;
    m_cells.clear();
  }

  void AddToCell(int column, const QString& value) {
    if (Surveying()) {
      m_numbers += SmallNumbers(value);
      return;
    }
    if (column < 0 || column >= kMaxTableColumns || value.isEmpty()) return;
    if (static_cast<size_t>(column) >= m_cells.size())
      m_cells.resize(static_cast<size_t>(column) + 1);
    QString& cell = m_cells[static_cast<size_t>(column)];
    if (!cell.isEmpty()) cell += u' ';
    cell += value;
    cell.replace(kJsonCellSeparator, u' ');
  }

  bool EndRecord() {
    if (Surveying()) {
      TListSurvey& list = Lists.back();
      ++list.Records;
      if (m_numbers >= 3) ++list.DrawLike;
      return true;
    }
    const int place = ++m_place;
    while (!m_cells.empty() && m_cells.back().isEmpty()) m_cells.pop_back();
    if (m_cells.empty()) return true;
    if (static_cast<int64_t>(m_table.Rows.size()) >= kMaxTableRows) {
      Error = TText::tr("The file holds more than %1 rows, the most an import reads: split it.")
                  .arg(CountText(kMaxTableRows));
      return false;
    }
    const qsizetype begin = Store.size();
    for (size_t c = 0; c < m_cells.size(); ++c) {
      if (c > 0) Store += kJsonCellSeparator;
      Store += m_cells[c];
    }
    m_table.Rows.push_back({begin, Store.size() - begin, place, place});
    m_table.Columns = std::max(m_table.Columns, static_cast<int>(m_cells.size()));
    return true;
  }

  int m_chosen;
  TResultTable& m_table;
  std::vector<TFrame> m_stack;
  qsizetype m_list = -1;  // the stack depth of the list being read
  int m_lists = 0;        // lists met so far
  int m_place = 0;        // records read so far
  int m_numbers = 0;      // small numbers of the record being surveyed
  std::vector<QString> m_cells;
};

// The first list whose records mostly look like draws, else the first list that holds any.
int ChooseList(const std::vector<TListSurvey>& lists) {
  for (size_t i = 0; i < lists.size(); ++i)
    if (lists[i].LooksLikeDraws()) return static_cast<int>(i);
  for (size_t i = 0; i < lists.size(); ++i)
    if (lists[i].Records > 0) return static_cast<int>(i);
  return -1;
}

}  // namespace

QString ReadJsonTable(QStringView text, TResultTable& table) {
  if (text.size() > kMaxJsonChars) {
    table.Fault = TText::tr("A JSON file over 32 MB is not imported: save it as CSV.");
    return {};
  }
  const QByteArray utf8 = text.toUtf8();
  auto parse = [&utf8](TJsonReader& reader) {
    return TJson::sax_parse(utf8.begin(), utf8.end(), &reader);
  };
  TJsonReader survey(-1, table);
  if (!parse(survey)) {
    table.Fault = survey.Error;
    return {};
  }
  const int chosen = ChooseList(survey.Lists);
  if (chosen < 0) {
    table.Fault = TText::tr("The JSON holds no list of draws.");
    return {};
  }
  table.ListKey = survey.Lists[static_cast<size_t>(chosen)].Key;
  for (size_t i = 0; i < survey.Lists.size(); ++i)
    if (static_cast<int>(i) != chosen && survey.Lists[i].Records > 0)
      table.OtherLists.push_back(survey.Lists[i].Key);
  TJsonReader reader(chosen, table);
  if (!parse(reader)) table.Fault = reader.Error;
  return std::move(reader.Store);
}
