/*
 * Reads and writes filter sets as JSON. Reading parses the bytes with QJsonDocument and then
 * checks the version first, refuses unknown keys, and fills a default TFilterSet key by key,
 * stopping at the first fault. A missing key leaves that field's default. Writing assembles the
 * bytes by hand in the fixed order of kFieldKeys, so the output is canonical. The same writer
 * without the name yields the chain key that ChainTries hashes. Faults are translated strings in
 * the FilterSet context; the file reader prefixes them with the file's path.
 */
#include "engine/forecast/FilterSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Supplies tr() in the FilterSet context, the same context the QT_TRANSLATE_NOOP markers use, so
// TypeFault can translate the marked words it receives.
struct TText {
  Q_DECLARE_TR_FUNCTIONS(FilterSet)
};

// The six filters by their keys, in the file's order.
struct TFieldKey {
  QLatin1StringView Key;
  TFilterField TPrognozFields::*Field;
};
// A single table serves both ReadObject and SetJson, so the reading order and the writing order
// cannot drift apart.
constexpr TFieldKey kFieldKeys[] = {
    {"even"_L1, &TPrognozFields::Chetnie},     {"consecutive"_L1, &TPrognozFields::Sleepy},
    {"sum"_L1, &TPrognozFields::SumBalls},     {"first-last"_L1, &TPrognozFields::FirstBall},
    {"hot-cold"_L1, &TPrognozFields::HotCold}, {"differences"_L1, &TPrognozFields::Differences},
};

// The first key of the object that is none of `known` ("a.b" under `prefix` "a."), or none.
std::optional<QString> UnknownKey(const QJsonObject& object,
                                  std::initializer_list<QLatin1StringView> known,
                                  const QString& prefix = QString()) {
  // QJsonObject::keys() comes back sorted, so the key reported is the alphabetically first unknown
  // one, not the first in the file.
  for (const QString& key : object.keys())
    if (std::find(known.begin(), known.end(), key) == known.end()) return prefix + key;
  return std::nullopt;
}

QString UnknownKeyFault(const QString& path) { return TText::tr("unknown field \"%1\"").arg(path); }

QString TypeFault(const QString& path, const char* expected) {
  // `expected` is only marked for translation at its call site; it is translated here.
  return TText::tr("\"%1\": %2 expected").arg(path, TText::tr(expected));
}

// The readers of one value: a missing one keeps the default; a fault, or nothing.
QString ReadText(const QJsonValue& value, const QString& path, QString& text) {
  // An absent key returns no fault and leaves `text` as it was, which is how a missing key keeps
  // the panel's default.
  if (value.isUndefined()) return {};
  if (!value.isString()) return TypeFault(path, QT_TRANSLATE_NOOP("FilterSet", "a text"));
  // The length is counted in UTF-16 units. On refusal `text` is left unchanged.
  if (value.toString().size() > kMaxFilterSetText)
    return TText::tr("\"%1\" is longer than %2 characters").arg(path).arg(kMaxFilterSetText);
  text = value.toString();
  return {};
}

QString ReadBool(const QJsonValue& value, const QString& path, bool& flag) {
  if (value.isUndefined()) return {};
  if (!value.isBool()) return TypeFault(path, QT_TRANSLATE_NOOP("FilterSet", "true or false"));
  flag = value.toBool();
  return {};
}

// {"checked", "text"}, with "win" for an any-range (`win` not null).
QString ReadField(const QJsonValue& value, const QString& path, TFilterField& field,
                  QString* win = nullptr) {
  // Reads checked, then text, then win. A later fault does not undo the values already stored, but
  // ReadFilterSet then discards the whole set.
  if (value.isUndefined()) return {};
  if (!value.isObject()) return TypeFault(path, QT_TRANSLATE_NOOP("FilterSet", "an object"));
  const QJsonObject object = value.toObject();
  // Passing `win` decides the allowed keys, so "win" is refused inside one of the six plain
  // filters.
  const std::optional<QString> unknown =
      win ? UnknownKey(object, {"checked"_L1, "text"_L1, "win"_L1}, path + u'.')
          : UnknownKey(object, {"checked"_L1, "text"_L1}, path + u'.');
  if (unknown) return UnknownKeyFault(*unknown);
  QString fault = ReadBool(object.value("checked"_L1), path + u".checked"_s, field.Checked);
  if (fault.isEmpty()) fault = ReadText(object.value("text"_L1), path + u".text"_s, field.Text);
  if (fault.isEmpty() && win) fault = ReadText(object.value("win"_L1), path + u".win"_s, *win);
  return fault;
}

QString ReadAnyRanges(const QJsonValue& value, TPrognozFields& fields) {
  if (value.isUndefined()) return {};
  if (!value.isArray()) return TypeFault(u"any-range"_s, QT_TRANSLATE_NOOP("FilterSet", "a list"));
  const QJsonArray ranges = value.toArray();
  // More entries than the array has slots are refused. Fewer are allowed: three entries fill
  // AnyRange[0..2], and the rest keep their defaults.
  if (ranges.size() > std::ssize(fields.AnyRange))
    return TText::tr("\"any-range\" holds %n entries; a set has at most 10", nullptr,
                     static_cast<int>(ranges.size()));
  for (qsizetype i = 0; i < ranges.size(); ++i) {
    const auto index = static_cast<size_t>(i);
    // The index goes into the path, so faults read like "any-range[2].text".
    if (QString fault = ReadField(ranges[i], u"any-range[%1]"_s.arg(i), fields.AnyRange[index],
                                  &fields.AnyRangeWin[index]);
        !fault.isEmpty())
      return fault;
  }
  return {};
}

// Checked first, so that a newer set is named so whatever else it holds.
QString VersionFault(const QJsonValue& value) {
  // Unlike every other key, a missing version is a fault.
  if (value.isUndefined()) return TText::tr("\"version\" is missing");
  const double version = value.toDouble();
  // isDouble is true for any JSON number, so 1.5 fails the floor test and the string "1" fails
  // isDouble.
  if (!value.isDouble() || version != std::floor(version))
    return TypeFault(u"version"_s, QT_TRANSLATE_NOOP("FilterSet", "a whole number"));
  if (version < 1) return TText::tr("\"version\" is %1; versions start at 1").arg(version);
  // With kFilterSetVersion 1, a file at version 2 is refused here, before the unknown-key check
  // could report its newer keys as unknown.
  if (version > kFilterSetVersion)
    return TText::tr("it was made by a newer Lotrix (filter set version %1; this one reads %2)")
        .arg(version)
        .arg(kFilterSetVersion);
  return {};
}

QString ReadObject(const QJsonObject& object, TFilterSet& set) {
  if (QString fault = VersionFault(object.value("version"_L1)); !fault.isEmpty()) return fault;
  if (const std::optional<QString> unknown = UnknownKey(
          object, {"version"_L1, "name"_L1, "available"_L1, "even"_L1, "consecutive"_L1, "sum"_L1,
                   "first-last"_L1, "hot-cold"_L1, "differences"_L1, "any-range"_L1}))
    return UnknownKeyFault(*unknown);
  // Each read runs only while `fault` is empty, so the first fault in the order name, available,
  // the six filters, any-range is the one reported.
  QString fault = ReadText(object.value("name"_L1), u"name"_s, set.Name);
  if (fault.isEmpty())
    fault = ReadText(object.value("available"_L1), u"available"_s, set.AvailableBalls);
  for (const TFieldKey& key : kFieldKeys)
    if (fault.isEmpty())
      fault = ReadField(object.value(key.Key), QString(key.Key), set.Fields.*key.Field);
  if (fault.isEmpty()) fault = ReadAnyRanges(object.value("any-range"_L1), set.Fields);
  return fault;
}

// A JSON string: quotes, backslashes and control characters escaped, the rest as UTF-8.
QByteArray Quoted(const QString& text) {
  QByteArray out = "\"";
  // The characters between escapes are copied as one UTF-8 piece rather than one by one.
  qsizetype run = 0;  // the start of the characters not written yet
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    // Characters from 0x20 up, including non-ASCII and "/", stay raw; only control characters,
    // quotes and backslashes are escaped.
    if (c >= 0x20 && c != u'"' && c != u'\\') continue;
    // Example: for a"b, "a" is flushed at i = 1, then \" follows, run becomes 2, and the tail adds
    // b and the closing quote, giving "a\"b".
    out += QStringView(text).mid(run, i - run).toUtf8();
    run = i + 1;
    switch (c) {
      case u'"':
        out += "\\\"";
        break;
      case u'\\':
        out += "\\\\";
        break;
      case u'\n':
        out += "\\n";
        break;
      case u'\r':
        out += "\\r";
        break;
      case u'\t':
        out += "\\t";
        break;
      default:
        out += "\\u" + QByteArray::number(int{c}, 16).rightJustified(4, '0');
    }
  }
  return out + QStringView(text).mid(run).toUtf8() + '"';
}

// {"checked": …, "text": …}, with "win" after them for an any-range.
QByteArray FieldJson(const TFilterField& field, const QString* win = nullptr) {
  // A field is written on one line as {"checked": true, "text": "..."}.
  QByteArray out = R"({"checked": )" + QByteArray(field.Checked ? "true" : "false") +
                   R"(, "text": )" + Quoted(field.Text);
  if (win) out += R"(, "win": )" + Quoted(*win);
  return out + '}';
}

QByteArray SetJson(const TFilterSet& set, bool withName) {
  // The current kFilterSetVersion is written whatever version was read.
  QByteArray out = "{\n  \"version\": " + QByteArray::number(kFilterSetVersion) + ",\n";
  if (withName) out += "  \"name\": " + Quoted(set.Name) + ",\n";
  out += "  \"available\": " + Quoted(set.AvailableBalls) + ",\n";
  for (const TFieldKey& key : kFieldKeys)
    out += "  \"" + QByteArray(key.Key.data(), key.Key.size()) +
           "\": " + FieldJson(set.Fields.*key.Field) + ",\n";
  out += "  \"any-range\": [\n";
  const size_t count = set.Fields.AnyRange.size();
  // Every any-range slot is written, empty or unticked ones too, so the list always has the
  // array's full size, and the last entry gets no comma.
  for (size_t i = 0; i < count; ++i)
    out += "    " + FieldJson(set.Fields.AnyRange[i], &set.Fields.AnyRangeWin[i]) +
           (i + 1 < count ? ",\n" : "\n");
  return out + "  ]\n}\n";
}

}  // namespace

TFilterSetRead ReadFilterSet(const QByteArray& bytes) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError)
    return {.Fault = TText::tr("it is not JSON (an error at byte %1)").arg(error.offset)};
  // Valid JSON that is an array or a scalar is refused here.
  if (!document.isObject()) return {.Fault = TText::tr("it is no JSON object")};
  TFilterSet set;
  if (QString fault = ReadObject(document.object(), set); !fault.isEmpty()) return {.Fault = fault};
  return {.Set = std::move(set)};
}

TFilterSetRead ReadFilterSetFile(const QString& path) {
  QFile file(path);
  TFilterSetRead read;
  QByteArray bytes;
  if (!file.open(QIODevice::ReadOnly)) {
    read.Fault = file.errorString();
  } else {
    // Read up to one byte past the bound: a device without a size (a pipe) is bounded too.
    bytes = file.read(kMaxFilterSetBytes + 1);
    if (bytes.size() > kMaxFilterSetBytes)
      read.Fault = TText::tr("it is larger than 8 MB");
    else if (file.error() != QFileDevice::NoError)
      read.Fault = file.errorString();
    else
      read = ReadFilterSet(bytes);
  }
  if (!read.Fault.isEmpty())
    read.Fault = TText::tr("The filter set %1 cannot be loaded: %2")
                     .arg(QDir::toNativeSeparators(path), read.Fault);
  return read;
}

QByteArray FilterSetJson(const TFilterSet& set) { return SetJson(set, true); }

QByteArray FilterSetKey(const TFilterSet& set) { return SetJson(set, false); }

TWriteOutcome WriteFilterSetFile(const QString& path, const TFilterSet& set) {
  return WriteFileAtomically(path, FilterSetJson(set));
}
