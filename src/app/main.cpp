// lotrix: the desktop program. One main window; the controller does the rest.
#include <QApplication>

#include "engine/base/AtomicWrite.h"
#include "gui/app/MainWindow.h"
#include "gui/controller/Controller.h"
#include "gui/work/WidgetHost.h"

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  QApplication app(argc, argv);
  QApplication::setApplicationName(u"Lotrix"_s);
  TWidgetHost host;
  TfrmMain form;
  const TController controller(form, host);
  form.show();
  return QApplication::exec();
}
