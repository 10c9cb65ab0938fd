#pragma once
// The placement rule of the main window's panels for a client area of W x H pixels (the
// window without its menu bar and status bar): the draws panel fills it; PanelMain sits at
// the top left with the analysis panel (PanelEmpty's place) beside it, both as tall as the
// taller one's controls need, and the result pane takes the room below, 8 pixels apart and
// from the edges. A pure computation, so the numbers can be checked on their own;
// TfrmMain::LayoutPanels applies them on every resize and when a command shows a panel. What
// is inside a panel is laid out by the panel's own Qt layout.

#include <QRect>
#include <QSize>

inline constexpr int kPanelMainWidth = 329;
inline constexpr int kPanelTiraMapHeight = 700;
// The result pane keeps at least two fifths of the client area's height (and never less than
// 96 pixels) while a taller panel scrolls instead: a report and its chart beside it stay
// readable at 800 x 600 whatever panel is shown.
inline constexpr int kMinimumPaneHeight = 96;
int MinimumPaneHeight(int clientHeight);
// The smallest window the panels are laid out for; smaller panels scroll.
inline constexpr QSize kMinimumWindowSize{640, 480};

struct TLayoutInput {
  QSize Client;  // W x H, the client area of the window
  int PanelMainWidth = kPanelMainWidth;
  // The heights PanelMain's shown controls and the shown analysis panel need, the latter
  // at the width beside PanelMain (BesideWidth); 0 when no analysis panel is shown.
  int PanelMainHeight = 0;
  int PanelHeight = 0;
};

// The width of PanelEmpty's place: from 4 pixels right of PanelMain to 8 from the right edge.
int BesideWidth(const TLayoutInput& input);

// Panel rectangles are in the client area's coordinates. No rectangle has a negative size.
struct TPanelLayout {
  QRect PanelTirazhi;
  QRect PanelMain, PanelEmpty;  // every placed analysis panel takes PanelEmpty's rectangle
  QRect PanelShowResult;
  QRect PanelTiraMap;  // the result pane's place, up to 700 pixels high (the map scrolls)
  QRect PanelAbout;
};

TPanelLayout ComputePanelLayout(const TLayoutInput& input);
