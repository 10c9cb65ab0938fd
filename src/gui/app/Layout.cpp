#include "gui/app/Layout.h"

#include <algorithm>

namespace {

constexpr int kMargin = 8;
constexpr int kGap = 4;  // between PanelMain and the panel beside it

// A window too small for a panel leaves it empty, never with a negative size.
QRect Box(int left, int top, int width, int height) {
  return QRect(left, top, std::max(0, width), std::max(0, height));
}

}  // namespace

int MinimumPaneHeight(int clientHeight) {
  return std::max(kMinimumPaneHeight, clientHeight * 2 / 5);
}

int BesideWidth(const TLayoutInput& input) {
  return std::max(0, input.Client.width() - kMargin - (kMargin + input.PanelMainWidth + kGap));
}

TPanelLayout ComputePanelLayout(const TLayoutInput& input) {
  const int W = input.Client.width();
  const int H = input.Client.height();
  TPanelLayout l;
  l.PanelTirazhi = Box(kMargin, kMargin, W - 2 * kMargin, H - 2 * kMargin);
  // The row is as tall as the taller of the two needs; a panel taller than the room the
  // pane leaves scrolls, PanelMain never does.
  const int room = H - 3 * kMargin - MinimumPaneHeight(H);
  const int rowHeight =
      std::max(input.PanelMainHeight, std::min(input.PanelHeight, std::max(0, room)));
  l.PanelMain = QRect(kMargin, kMargin, input.PanelMainWidth, rowHeight);
  l.PanelEmpty = Box(l.PanelMain.right() + 1 + kGap, kMargin, BesideWidth(input), rowHeight);
  const int resultTop = l.PanelMain.bottom() + 1 + kMargin;
  l.PanelShowResult = Box(kMargin, resultTop, W - 2 * kMargin, H - resultTop - kMargin);
  l.PanelTiraMap = Box(l.PanelShowResult.left(), l.PanelShowResult.top(), l.PanelShowResult.width(),
                       std::min(kPanelTiraMapHeight, l.PanelShowResult.height()));
  l.PanelAbout = QRect(300, 300, 400, 177);
  return l;
}
