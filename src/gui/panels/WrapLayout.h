#pragma once
// A layout that puts its items left to right at their preferred sizes and starts a new row
// where the next one does not fit the width: a panel's blocks of controls sit side by side on
// a wide window and one under another on a narrow one. Its height follows its width.

#include <QLayout>
#include <QList>

class TWrapLayout : public QLayout {
public:
  explicit TWrapLayout(QWidget* parent = nullptr);
  ~TWrapLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(m_items.size()); }
  QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  // All items in one row.
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

private:
  // Places the items in `rect` (only measures unless `apply`); the height they take.
  int Arrange(const QRect& rect, bool apply) const;

  QList<QLayoutItem*> m_items;
};
