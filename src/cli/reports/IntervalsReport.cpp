// lotrix-cli report intervals: balls of each draw in up to twelve sets of balls.
#include <QJsonArray>
#include <QJsonDocument>

#include "cli/reports/Report.h"
#include "engine/base/Settings.h"

using namespace Qt::StringLiterals;

namespace {

using P = TIntervalsParams;

// --set N, then --intervals, then every --interval, each after the texts before it.
int ReadIntervals(const TOptionContext& context, P& params) {
  const QCommandLineParser& parser = context.Parser;
  if (parser.isSet(u"set"_s)) {
    int set = 0;
    if (!ReadStrict(parser, context.Command, u"set"_s, {0, kIntervalSets - 1, 0}, set))
      return kExitUsage;
    params.Texts = LoadIntervalSet(TSettings(), set);
  }
  size_t next = 0;
  if (parser.isSet(u"intervals"_s)) {
    const QJsonDocument list = QJsonDocument::fromJson(parser.value(u"intervals"_s).toUtf8());
    if (!list.isArray()) {
      Err() << TCli::tr("lotrix-cli: --intervals needs a json list of texts, e.g. '[\"1 .. 9\"]'")
            << '\n'
            << Qt::flush;
      return kExitUsage;
    }
    for (const QJsonValue text : list.array())
      if (next < params.Texts.size()) params.Texts[next++] = text.toString();
  }
  for (const QString& text : parser.values(u"interval"_s)) {
    if (next >= params.Texts.size()) {
      Err() << TCli::tr("lotrix-cli: at most %1 intervals").arg(kIntervalCount) << '\n'
            << Qt::flush;
      return kExitUsage;
    }
    params.Texts[next++] = text;
  }
  return kExitOk;
}

// The edits as the panel shows them after a run: in canonical form.
int Canonical(const TOptionContext& context, P& params) {
  for (QString& text : params.Texts) text = CanonicalInterval(text, context.Lottery->MaxBall);
  return kExitOk;
}

QJsonObject IntervalsJson(const P& params, const TLottery*) {
  QJsonArray texts;
  for (const QString& text : params.Texts) texts.append(text);
  return {{u"fields"_s, QJsonObject{{u"intervals"_s, texts}}}};
}

const auto intervals = Declare<P>([] {
  const auto none = [](const TOptionContext&, P&) { return int{kExitOk}; };
  TOption<P> set =
      Custom<P>(u"set"_s, u"N"_s,
                TCli::tr("Start from the stored interval set N, 0..9 (read, never written)."),
                &ReadIntervals);
  TOption<P> list = Custom<P>(
      u"intervals"_s, u"JSON-LIST"_s,
      TCli::tr("Several interval texts at once, as a json list: '[\"1 .. 9\",\"\",\"10 .. 18\"]'."),
      none);
  TOption<P> each = Custom<P>(
      u"interval"_s, u"TEXT"_s,
      TCli::tr("The next interval text, e.g. \"1 .. 9\" (repeatable; after --intervals)."), none);
  each.Usage = u"[--interval TEXT]..."_s;
  return TReportDeclaration<P>{
      .Options = {Draw<P>(), set, list, each,
                  Spin(u"history"_s, u"H"_s, TCli::tr("H: past draws in each Win history"),
                       &P::History,
                       {kIntervalsHistoryMin, kIntervalsHistoryMax, kIntervalsHistoryDefault}),
                  Switch(u"markov"_s, TCli::tr("Add a Markov table for each interval."),
                         &P::Markov)},
      .Check = &Canonical,
      .Extra = &IntervalsJson};
});

}  // namespace
