/*
 * Implements the host services with modal Qt widgets parented to m_parent: message, question and
 * choice boxes, file and print dialogs, the status bar and the system clipboard. Each box gets a
 * fixed object name, and CR line breaks in its text are turned into line feeds first. The free
 * functions pick the window's decimal and group separators by the interface language.
 */
#include "gui/work/WidgetHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

#include "engine/base/Language.h"

using namespace Qt::StringLiterals;

void TWidgetHost::ShowMessage(const QString& text) {
  // Message lines are separated by a single CR; the box wants line feeds.
  QString shown = text;
  // A CR LF pair becomes two line feeds, so it shows as an empty line.
  shown.replace(u'\r', u'\n');
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), shown, QMessageBox::Ok,
                  m_parent);
  box.setObjectName(u"MessageBox"_s);
  box.exec();
}

QString TWidgetHost::AskOpenFile(const QString& startDirectory) {
  return AskOpenFileTitled(startDirectory, QString());
}

QString TWidgetHost::AskOpenFileTitled(const QString& startDirectory, const QString& title) {
  return QFileDialog::getOpenFileName(m_parent, title, startDirectory);
}

QString TWidgetHost::AskSaveFile() { return QFileDialog::getSaveFileName(m_parent); }

bool TWidgetHost::AskPrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer, m_parent);
  return dialog.exec() == QDialog::Accepted;
}

QString TWidgetHost::AskSaveFileAs(const QString& proposedPath, const QString& filter) {
  return QFileDialog::getSaveFileName(m_parent, QString(), proposedPath, filter);
}

TUnsavedAnswer TWidgetHost::AskUnsavedChanges(const QString& text) {
  QString shown = text;
  shown.replace(u'\r', u'\n');
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), shown,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_parent);
  box.setObjectName(u"UnsavedChangesBox"_s);
  box.setDefaultButton(QMessageBox::Save);
  // Every answer other than Save or Discard, the Cancel button included, becomes Cancel.
  switch (box.exec()) {
    case QMessageBox::Save:
      return TUnsavedAnswer::Save;
    case QMessageBox::Discard:
      return TUnsavedAnswer::Discard;
    default:
      return TUnsavedAnswer::Cancel;
  }
}

int TWidgetHost::AskChoice(const QString& text, const QStringList& answers) {
  QString shown = text;
  shown.replace(u'\r', u'\n');
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), shown,
                  QMessageBox::Cancel, m_parent);
  box.setObjectName(u"ChoiceBox"_s);
  QList<QAbstractButton*> buttons;
  for (const QString& answer : answers)
    buttons.push_back(box.addButton(answer, QMessageBox::AcceptRole));
  box.exec();
  // The buttons are added in the order of the answers, so with answers A and B a click on B gives
  // 1; the Cancel button is not in the list and gives -1.
  return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

bool TWidgetHost::OpenDocument(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TWidgetHost::ShowStatus(const QString& text) {
  constexpr int kShownMs = 15'000;
  // Without a main window as parent the text is dropped; otherwise it stays for 15 seconds.
  if (auto* window = qobject_cast<QMainWindow*>(m_parent.data()))
    window->statusBar()->showMessage(text, kShownMs);
}

QString TWidgetHost::ClipboardText() { return QGuiApplication::clipboard()->text(); }

void TWidgetHost::SetClipboardText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

// English and German write their own signs; Russian the system's, as the window always did.
QChar WindowDecimalSeparator() {
  // A Russian locale whose decimal point is a comma gives ','; an empty locale separator falls
  // back to DecimalSign() even in Russian.
  const QString separator = QLocale().decimalPoint();
  return CurrentLanguage() != TLanguage::Russian || separator.isEmpty() ? DecimalSign()
                                                                        : separator.front();
}

QString WindowGroupSeparator() {
  switch (CurrentLanguage()) {
    case TLanguage::English:
      return u","_s;
    case TLanguage::German:
      return u"."_s;
    case TLanguage::Russian:
      break;
  }
  // Russian falls through to the locale's group separator.
  return QLocale().groupSeparator();
}

// Read anew at each call, so a change of language applies to the next number at once.
QChar TWidgetHost::DecimalSeparator() const { return WindowDecimalSeparator(); }
