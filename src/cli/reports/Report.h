#pragma once
// One report of `lotrix-cli report NAME`: declares its options and fills a pane from them.

#include <QCommandLineParser>
#include <functional>
#include <memory>
#include <vector>

#include "cli/framework/Command.h"
#include "cli/framework/Options.h"
#include "engine/document/ReportPane.h"
#include "engine/lottery/Lottery.h"
#include "engine/reports/Reports.h"

class TReport {
public:
  virtual ~TReport() = default;
  // The engine's name of the report (ReportDefs), which also gives its summary.
  virtual QString Name() const = 0;
  virtual QString Usage() const = 0;  // the options after NAME [FILE]
  // What the report computes where its summary is too short, shown in its --help.
  virtual QString Details() const { return {}; }
  virtual void AddOptions(QCommandLineParser& parser) = 0;
  // The report's parameters from the options; returns an exit code (kExitUsage for a bad
  // option value). `lottery` is null for reports that need no draws file.
  virtual int Fill(const QCommandLineParser& parser, const TLottery* lottery,
                   QChar decimalSeparator, TReportParams& out) = 0;
  // Whether the report's own --output writes its result (then it has no PDF form).
  virtual bool WritesOutput() const { return false; }
  // Runs after the report, before its pane is printed (files it writes); an exit code.
  virtual int Finish(const TReportParams& params) {
    (void)params;
    return 0;
  }
  // Keys the json form adds beside "lines" (the fields as the panel shows them after a run).
  virtual QJsonObject ExtraJson(const TReportParams& params, const TLottery* lottery) const {
    (void)params;
    (void)lottery;
    return {};
  }
  // The same keys as compact json text without the braces; a report whose extras are large
  // (a million rows) writes it itself, as a tree of json values would take many times more.
  virtual QByteArray ExtraJsonText(const TReportParams& params, const TLottery* lottery) const {
    return JsonKeys(ExtraJson(params, lottery));
  }
};

// Every report of the CLI, sorted by name. A report registers itself in its own file:
//   const TReportRegistration registration([] { return std::make_unique<TMyReport>(); });
// or, declared as data (TDeclaredReport), with `Declare`.
std::vector<std::unique_ptr<TReport>> MakeReports();
struct TReportRegistration {
  explicit TReportRegistration(std::function<std::unique_ptr<TReport>()> factory);
};

// A report declared as data: its options, what it explains in --help, a check of the whole
// record after the options, and the keys its json adds. Name and summary are the record's.
template <typename TParams>
struct TReportDeclaration {
  TOptions<TParams> Options;
  QString Details;
  std::function<int(const TOptionContext&, TParams&)> Check = nullptr;
  std::function<QJsonObject(const TParams&, const TLottery*)> Extra = nullptr;
};

template <typename TParams>
class TDeclaredReport : public TReport {
public:
  explicit TDeclaredReport(TReportDeclaration<TParams> declaration)
      : m_declaration(std::move(declaration)) {}
  QString Name() const override { return QString::fromUtf16(TParams::Report.Name); }
  QString Usage() const override { return UsageOf(m_declaration.Options); }
  QString Details() const override { return m_declaration.Details; }
  void AddOptions(QCommandLineParser& parser) override {
    ::AddOptions(parser, m_declaration.Options);
  }
  int Fill(const QCommandLineParser& parser, const TLottery* lottery, QChar decimalSeparator,
           TReportParams& out) override {
    TParams params;
    const TOptionContext context{parser, lottery, TApply::All, QStringLiteral("report ") + Name()};
    int code = ApplyOptions(m_declaration.Options, context, params);
    if (code == kExitOk && m_declaration.Check) code = m_declaration.Check(context, params);
    if (code != kExitOk) return code;
    if constexpr (requires { params.DecimalSeparator; }) params.DecimalSeparator = decimalSeparator;
    out = std::move(params);
    return kExitOk;
  }
  QJsonObject ExtraJson(const TReportParams& params, const TLottery* lottery) const override {
    if (!m_declaration.Extra) return {};
    return m_declaration.Extra(std::get<TParams>(params), lottery);
  }

protected:
  TReportDeclaration<TParams> m_declaration;
};

// A check that the option was given: "lotrix-cli report range: --series-text TEXT is required".
template <typename TParams>
std::function<int(const TOptionContext&, TParams&)> Required(const QString& option,
                                                             const QString& valueName) {
  return [=](const TOptionContext& context, TParams&) {
    if (context.Parser.isSet(option)) return int{kExitOk};
    Err() << TCli::tr("lotrix-cli report %1: --%2 %3 is required")
                 .arg(QString::fromUtf16(TParams::Report.Name), option, valueName)
          << '\n'
          << Qt::flush;
    return int{kExitUsage};
  };
}

// Registers a declared report: const auto even = Declare<TEvenParams>({...});
template <typename TParams>
TReportRegistration Declare(std::function<TReportDeclaration<TParams>()> declare) {
  return TReportRegistration([declare = std::move(declare)]() -> std::unique_ptr<TReport> {
    return std::make_unique<TDeclaredReport<TParams>>(declare());
  });
}
