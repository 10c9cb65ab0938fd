// Build tool: turns the Markdown user guide into the PDF the program opens from Help: A4 pages
// of wrapped text with page numbers, a table of contents, and the guide's tables and pictures
// (scaled to the page's width, relative to the guide's folder). One guide a language: its first
// heading is the PDF's title, and the contents table is headed as the third argument says.
//   lotrix_manual SOURCE.md OUTPUT.pdf CONTENTS-HEADING
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <cstdio>
#include <vector>

#include "pdf/DocumentPdf.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kBodyPoints = 10.5;

// Every picture no wider than the text (widths are in 96-dpi pixels, as the layout reads them).
void FitImages(QTextDocument& document, qreal textWidth) {
  QTextCursor cursor(&document);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      QTextImageFormat image = fragment.charFormat().toImageFormat();
      const QImage picture =
          document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
      if (picture.isNull() || picture.width() <= textWidth) continue;
      image.setWidth(textWidth);
      image.setHeight(textWidth * picture.height() / picture.width());
      cursor.setPosition(fragment.position());
      cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(image);
    }
}

struct THeading {
  QTextBlock Block;
  int Level;
};

std::vector<THeading> Headings(const QTextDocument& document) {
  std::vector<THeading> headings;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    if (const int level = block.blockFormat().headingLevel(); level == 1 || level == 2)
      headings.push_back({block, level});
  return headings;
}

// After the title: the contents heading and a table of the headings, their page numbers left
// blank.
QTextTable* InsertContents(const std::vector<THeading>& headings, const QString& heading) {
  QTextCursor cursor(headings.front().Block);
  cursor.movePosition(QTextCursor::EndOfBlock);
  QTextBlockFormat title;
  title.setHeadingLevel(2);
  title.setTopMargin(12);
  title.setBottomMargin(6);
  QTextCharFormat titleText;
  titleText.setFontWeight(QFont::Bold);
  titleText.setFontPointSize(kBodyPoints * 1.3);
  cursor.insertBlock(title, titleText);
  cursor.insertText(heading);
  QTextTableFormat table;
  table.setBorder(0);
  table.setCellPadding(1);
  table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  table.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 90),
                                   QTextLength(QTextLength::PercentageLength, 10)});
  QTextTable* contents = cursor.insertTable(static_cast<int>(headings.size()), 2, table);
  for (size_t i = 0; i < headings.size(); ++i) {
    QTextCursor cell = contents->cellAt(static_cast<int>(i), 0).firstCursorPosition();
    QTextBlockFormat indent;
    indent.setLeftMargin(headings[i].Level == 1 ? 0 : 18);
    cell.setBlockFormat(indent);
    QTextCharFormat text;
    text.setFontWeight(headings[i].Level == 1 ? QFont::Bold : QFont::Normal);
    cell.insertText(headings[i].Block.text(), text);
    QTextCursor page = contents->cellAt(static_cast<int>(i), 1).firstCursorPosition();
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    page.setBlockFormat(right);
  }
  return contents;
}

void FillPageNumbers(QTextDocument& document, QTextTable& contents,
                     const std::vector<THeading>& headings) {
  for (size_t i = 0; i < headings.size(); ++i) {
    QTextCursor page = contents.cellAt(static_cast<int>(i), 1).firstCursorPosition();
    page.insertText(QString::number(PageOfBlock(document, headings[i].Block)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() != 4) {
    std::fputs("usage: lotrix_manual SOURCE.md OUTPUT.pdf CONTENTS-HEADING\n", stderr);
    return 2;
  }
  QFile source(arguments[1]);
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "lotrix_manual: cannot read %s\n", qPrintable(arguments[1]));
    return 1;
  }
  QTextDocument document;
  QFont body(u"DejaVu Sans"_s);
  body.setPointSizeF(kBodyPoints);
  document.setDefaultFont(body);
  document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(arguments[1]).absolutePath() + u'/'));
  document.setMarkdown(QString::fromUtf8(source.readAll()));
  const std::vector<THeading> headings = Headings(document);
  if (headings.empty()) {
    std::fputs("lotrix_manual: the guide has no heading\n", stderr);
    return 1;
  }

  QPdfWriter pdf(arguments[2]);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF(20, 18, 20, 15), QPageLayout::Millimeter);
  pdf.setTitle(headings.front().Block.text());
  pdf.setCreator(u"Lotrix"_s);
  FitImages(document, pdf.width() * 96.0 / pdf.logicalDpiX());
  QTextTable* contents = InsertContents(headings, arguments[3]);
  LayOutPages(document, pdf);  // the page numbers take no room of their own: laid out once
  FillPageNumbers(document, *contents, headings);
  PrintPages(document, pdf);
  return QFile::exists(arguments[2]) ? 0 : 1;
}
