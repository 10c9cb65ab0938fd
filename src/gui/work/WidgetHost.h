#pragma once
// The host services of the desktop: message boxes, file dialogs, the clipboard and the
// locale's decimal separator, with Qt widgets. Tests derive a recording host from it.

#include <QPointer>
#include <QWidget>

#include "engine/base/Host.h"

class QPrinter;

// The window's numbers follow its language: English writes a decimal point and groups with
// commas whatever the locale; Russian takes the locale's separators.
QChar WindowDecimalSeparator();
QString WindowGroupSeparator();

class TWidgetHost : public THost {
public:
  explicit TWidgetHost(QWidget* parent = nullptr) : m_parent(parent) {}

  void ShowMessage(const QString& text) override;
  QString AskOpenFile(const QString& startDirectory) override;
  QString AskOpenFileTitled(const QString& startDirectory, const QString& title) override;
  QString AskSaveFile() override;
  QString AskSaveFileAs(const QString& proposedPath, const QString& filter) override;
  TUnsavedAnswer AskUnsavedChanges(const QString& text) override;
  int AskChoice(const QString& text, const QStringList& answers) override;
  bool OpenDocument(const QString& path) override;
  void ShowStatus(const QString& text) override;
  QString ClipboardText() override;
  void SetClipboardText(const QString& text) override;
  QChar DecimalSeparator() const override;

  // The print dialog for the printer; false when cancelled.
  virtual bool AskPrinter(QPrinter& printer);

  void SetParent(QWidget* parent) { m_parent = parent; }
  // Where the save dialog starts (the folder of the last file chosen).
  QString SaveFolder;

private:
  QPointer<QWidget> m_parent;
};
