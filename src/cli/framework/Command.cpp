#include "cli/framework/Command.h"

#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "cli/framework/CommonOptions.h"
#include "engine/document/ReportRender.h"

using namespace Qt::StringLiterals;

QTextStream& Out() {
  static QTextStream stream(stdout);
  return stream;
}

QTextStream& Err() {
  static QTextStream stream(stderr);
  return stream;
}

int ParseArguments(QCommandLineParser& parser, const QStringList& arguments, const QString& usage,
                   const QString& extraHelp, const QStringList& declared) {
  const TCommonOptions common = AddCommonOptions(parser, declared);
  const QString usageLine = usage + common.Usage;
  const QCommandLineOption help({u"h"_s, u"help"_s}, TCli::tr("Show this help."));
  parser.addOption(help);
  auto helpText = [&]() -> QString {
    QString text = parser.helpText();
    // The parser names the program only; show the command's own usage line instead.
    text.replace(0, text.indexOf(u'\n'), TCli::tr("Usage: ") + usageLine);
    return extraHelp.isEmpty() ? text : text + u'\n' + extraHelp;
  };
  if (!parser.parse(arguments)) {
    Err() << "lotrix-cli: " << parser.errorText() << "\n\n" << helpText() << Qt::flush;
    return kExitUsage;
  }
  if (parser.isSet(help)) {
    Out() << helpText() << Qt::flush;
    return kExitOk;
  }
  return CheckCommonOptions(parser, common) ? -1 : kExitUsage;
}

bool CheckChoice(const QString& option, const QString& value, const QStringList& allowed) {
  if (allowed.contains(value)) return true;
  Err() << TCli::tr("lotrix-cli: --%1 must be one of %2, not \"%3\"")
               .arg(option, allowed.join(u", "_s), value)
        << '\n'
        << Qt::flush;
  return false;
}

QString JsonText(const QJsonObject& object) {
  return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QByteArray JsonKeys(const QJsonObject& object) {
  const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
  return text.size() > 2 ? text.mid(1, text.size() - 2) : QByteArray();
}

void WritePane(const TReportPane& pane, const QString& format, const QJsonObject& extra) {
  WritePane(pane, format, format == u"json" ? JsonKeys(extra) : QByteArray());
}

void WritePane(const TReportPane& pane, const QString& format, const QByteArray& extraKeys,
               QTextStream& out) {
  // Slices of a few thousand lines or about a megabyte, whichever comes first, so that a
  // listing of long lines is never rendered whole beside the pane.
  constexpr int kSliceLines = 8192;
  constexpr qsizetype kSliceChars = 1 << 20;
  if (format == u"html") out << HtmlPageStart();
  if (format == u"json") out << "{\"lines\":[";
  for (int from = 0, count = 0; from < pane.LineCount(); from += count) {
    qsizetype chars = 0;
    for (count = 0; from + count < pane.LineCount() && count < kSliceLines && chars < kSliceChars;
         ++count)
      chars += pane.Line(from + count).size();
    const TReportPane slice = pane.Slice(from, count);
    if (format == u"json") {
      if (from > 0) out << ',';
      out << RenderJsonLines(slice);
    } else if (format == u"html") {
      out << RenderHtmlLines(slice);
    } else {
      out << (format == u"ansi" ? RenderAnsi(slice) : RenderPlainText(slice));
    }
    out.flush();
  }
  if (format == u"html") out << HtmlPageEnd() << Qt::flush;
  if (format != u"json") return;
  out << ']' << RenderJsonKeys(pane);
  // The extra keys spliced in beside "lines", as UTF-8 bytes straight to the device.
  if (!extraKeys.isEmpty()) {
    out << ',' << Qt::flush;
    if (out.device() != nullptr)
      out.device()->write(extraKeys);
    else
      out << QString::fromUtf8(extraKeys);
  }
  out << "}\n" << Qt::flush;
}

QString JsonContractHelp() {
  return TCli::tr(
             "Formats: text is the report as plain lines; ansi adds terminal colours; html is a\n"
             "standalone page; json is a stable contract for scripts:\n"
             "  "
             "{\"lines\":[{\"text\":\"...\",\"spans\":[{\"col\":0,\"len\":2,\"color\":\"#ff0000\","
             "\n"
             "    \"background\":\"#ffffff\",\"bold\":true}]}]}\n"
             "  Every line of the report in order; each span marks len characters from col "
             "(counted in\n"
             "  characters, not bytes) and is applied in order, later spans winning. \"color\" "
             "and\n"
             "  \"bold\" are null when the span leaves them unchanged; \"background\" is always "
             "set.\n") +
         TCli::tr(
             "  A report compared with chance adds \"chance\": {\"null\", \"n\", \"expected\":\n"
             "  {value: probability}, \"fit_statistic\", \"fit_dof\", \"fit_p\", \"markov_p\"} (a\n"
             "  p-value that could not be found is null); a report of several comparisons gives\n"
             "  {\"sections\": [the same with \"name\" and \"fit_p_holm\"]}.\n") +
         TCli::tr(
             "  hot-cold adds \"chance_classes\": {\"draws\", \"classes\": [{\"class\",\n"
             "  \"in_class\", \"drawn\", \"expected\", \"z\"}], \"statistic\", \"dof\", \"p\"}; a "
             "report\n"
             "  with tests against chance adds \"looked_at\": {\"reports\", \"tests\",\n"
             "  \"expected_below_0_05\", \"chance_of_one_below_0_05\"} (this run's).\n");
}
