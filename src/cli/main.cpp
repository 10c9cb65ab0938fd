// lotrix-cli: the Lotrix engine without a window, for scripts and batch work.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "cli/framework/Command.h"
#include "cli/framework/CommonOptions.h"
#include "cli/framework/PdfOutput.h"
#include "cli/pdf/PdfPlugin.h"
#include "engine/base/AtomicWrite.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TCommand> MakeValidateCommand();
std::unique_ptr<TCommand> MakeDrawsCommand();
std::unique_ptr<TCommand> MakeReportCommand();
std::unique_ptr<TCommand> MakeForecastCommand();
std::unique_ptr<TCommand> MakeExportCommand();
std::unique_ptr<TCommand> MakeBacktestCommand();
std::unique_ptr<TCommand> MakeWheelCommand();
std::unique_ptr<TCommand> MakeTicketsCommand();
std::unique_ptr<TCommand> MakeImportCommand();
std::unique_ptr<TCommand> MakeUpdateCommand();

std::vector<std::unique_ptr<TCommand>> MakeCommands() {
  std::vector<std::unique_ptr<TCommand>> commands;
  commands.push_back(MakeValidateCommand());
  commands.push_back(MakeDrawsCommand());
  commands.push_back(MakeReportCommand());
  commands.push_back(MakeForecastCommand());
  commands.push_back(MakeExportCommand());
  commands.push_back(MakeBacktestCommand());
  commands.push_back(MakeWheelCommand());
  commands.push_back(MakeTicketsCommand());
  commands.push_back(MakeImportCommand());
  commands.push_back(MakeUpdateCommand());
  return commands;
}

namespace {

void PrintUsage(QTextStream& stream) {
  stream << TCli::tr(
      "Usage: lotrix-cli COMMAND [arguments]\n\n"
      "Lotrix studies the history of one number lottery (K balls out of N). A draws "
      "file\nholds one draw per line: the draw number, then the balls. Its name "
      "gives the\nlottery: \"5x36 results.txt\" is 5 balls out of 36.\n\n"
      "Commands:\n");
  for (const auto& command : MakeCommands())
    stream << "  " << PadRight(10, command->Name()) << command->Summary() << '\n';
  stream << TCli::tr(
                "\nlotrix-cli COMMAND --help shows the options of one command. Every command "
                "takes\n--format (text, and json where it makes sense), --quiet (no progress bar "
                "or notice\nof success on stderr) and --lang en|ru|de, the language of "
                "everything the run prints:\nwithout --lang, the system's (LC_ALL, LC_MESSAGES, "
                "LANG, LANGUAGE), English\nwhen it is neither Russian nor German.\n"
                "Exit status: 0 success, 1 invalid data, 2 bad usage.\n\n"
                "Examples:\n")
         << "  lotrix-cli --help --lang ru\n"
            "  lotrix-cli validate \"examples/6x49 canada lotto.txt\"\n"
            "  lotrix-cli draws \"examples/5x36 sample.txt\" --sorted\n"
            "  lotrix-cli report range --series-text \"3 7 7 1 3\" --markov --format ansi\n"
         << Qt::flush;
}

}  // namespace

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  // Qt Core alone: only a PDF needs the GUI module (its fonts), which comes with the PDF
  // module, and the application that module makes; without a runtime folder of the session
  // it gets a private one, removed at the end (Qt would warn and make one of its own).
  std::optional<QTemporaryDir> runtime;
  std::unique_ptr<QCoreApplication> app = std::make_unique<QCoreApplication>(argc, argv);
  if (WantsPdf(argc, argv)) {
    if (const TPdfPlugin* pdf = PdfPlugin()) {
      if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.emplace().isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
      app.reset();
      app.reset(pdf->MakeApplication(argc, argv));
    }
  }
  QCoreApplication::setApplicationName(u"lotrix-cli"_s);
  QStringList arguments = QCoreApplication::arguments();
  SpeakLanguage(LanguageOfRun(arguments));  // before anything is said: CommonOptions.h
  if (arguments.size() < 2) {
    PrintUsage(Err());
    return kExitUsage;
  }
  const QString name = arguments[1];
  if (name == u"-h" || name == u"--help" || name == u"help") {
    PrintUsage(Out());
    return kExitOk;
  }
  for (const auto& command : MakeCommands()) {
    if (command->Name() != name) continue;
    arguments.removeAt(1);
    return command->Run(arguments);
  }
  Err() << TCli::tr("lotrix-cli: unknown command \"%1\"").arg(name) << "\n\n";
  PrintUsage(Err());
  return kExitUsage;
}
