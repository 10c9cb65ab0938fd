// lotrix-cli validate FILE: the file-name rule and the check of the history.
#include <QJsonArray>
#include <QJsonObject>

#include "cli/framework/Command.h"
#include "cli/framework/LotteryLoader.h"
#include "cli/framework/Options.h"

using namespace Qt::StringLiterals;

namespace {

class TValidateCommand : public TCommand {
public:
  QString Name() const override { return u"validate"_s; }
  QString Summary() const override {
    return TCli::tr("check a draws file and print what the desktop would say");
  }

  int Run(const QStringList& arguments) override {
    QCommandLineParser parser;
    parser.setApplicationDescription(TCli::tr(
        "Reads the lottery from the file name (\"6x49 ...\" = 6 balls of 49) and checks every\n"
        "draw. Prints the messages the desktop would show, in their order, and exits 1 when the\n"
        "history is invalid. Message lines are separated by CR in json, by line ends in text."));
    parser.addPositionalArgument(u"FILE"_s, TCli::tr("The draws file."));
    QString format;
    struct TNone {
    } none;
    const TOptions<TNone> options = {Choice<TNone>(u"format"_s,
                                                   TCli::tr("Output: text (default) or json."),
                                                   {u"text"_s, u"json"_s}, u"text"_s, &format)};
    if (int code = ParseOptions(parser, arguments, u"lotrix-cli validate FILE"_s, options);
        code >= 0)
      return code;
    if (parser.positionalArguments().size() != 1) {
      Err() << TCli::tr("lotrix-cli validate: give exactly one FILE (see --help)") << '\n'
            << Qt::flush;
      return kExitUsage;
    }
    if (ApplyOptions(options, {parser, nullptr}, none) != kExitOk) return kExitUsage;
    TConsoleHost host;
    const TLoadedLottery loaded = LoadLotteryFile(parser.positionalArguments().front(), host);
    const TLottery& lottery = loaded.Lottery;
    if (format == u"json") {
      QJsonObject result{{u"valid"_s, loaded.Valid},
                         {u"messages"_s, QJsonArray::fromStringList(host.Messages)},
                         {u"balls"_s, lottery.BallsInDraw},
                         {u"max"_s, lottery.MaxBall},
                         {u"draws"_s, static_cast<qint64>(lottery.Tirazhi.size())}};
      if (lottery.Second.Has()) {
        result.insert(u"second_balls"_s, lottery.Second.BallsInDraw);
        result.insert(u"second_max"_s, lottery.Second.MaxBall);
      }
      Out() << JsonText(result) << '\n';
    } else if (loaded.Valid) {
      Out() << TCli::tr("valid: %1, %2 draws, numbers %3 to %4")
                   .arg(lottery.GameText())
                   .arg(lottery.Tirazhi.size())
                   .arg(lottery.FirstTira)
                   .arg(lottery.NewTira - 1)
            << '\n';
    } else {
      Out() << MessagesForTerminal(host.Messages);
    }
    Out().flush();
    return loaded.Valid ? kExitOk : kExitInvalidData;
  }
};

}  // namespace

std::unique_ptr<TCommand> MakeValidateCommand() { return std::make_unique<TValidateCommand>(); }
