#include "gui/panels/WrapLayout.h"

#include <QWidget>
#include <algorithm>

namespace {

constexpr int kColumnGap = 16;  // between blocks side by side
constexpr int kRowGap = 4;      // between rows of blocks

}  // namespace

TWrapLayout::TWrapLayout(QWidget* parent) : QLayout(parent) { setSpacing(kColumnGap); }

TWrapLayout::~TWrapLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void TWrapLayout::addItem(QLayoutItem* item) { m_items.append(item); }

QLayoutItem* TWrapLayout::takeAt(int index) {
  return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int TWrapLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

QSize TWrapLayout::minimumSize() const {
  QSize size;
  for (const QLayoutItem* item : m_items)
    if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TWrapLayout::sizeHint() const {
  const QMargins m = contentsMargins();
  int width = m.left() + m.right();
  int shown = 0;
  for (const QLayoutItem* item : m_items)
    if (!item->isEmpty()) width += item->sizeHint().width() + (shown++ > 0 ? spacing() : 0);
  return {width, heightForWidth(width)};
}

void TWrapLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int TWrapLayout::Arrange(const QRect& rect, bool apply) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  int x = area.left(), y = area.top(), rowHeight = 0;
  for (QLayoutItem* item : m_items) {
    if (item->isEmpty()) continue;
    // Its preferred width where the row has room, never less than it needs.
    const int width =
        std::max(item->minimumSize().width(), std::min(item->sizeHint().width(), area.width()));
    if (x > area.left() && x + width > area.right() + 1) {
      x = area.left();
      y += rowHeight + kRowGap;
      rowHeight = 0;
    }
    const int height = std::max(item->minimumSize().height(), item->hasHeightForWidth()
                                                                  ? item->heightForWidth(width)
                                                                  : item->sizeHint().height());
    if (apply) item->setGeometry(QRect(x, y, width, height));
    x += width + spacing();
    rowHeight = std::max(rowHeight, height);
  }
  return y + rowHeight - rect.top() + contentsMargins().bottom();
}
