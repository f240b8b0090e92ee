// Inside the platform layer: the window records, their non-client geometry and the screen
// regions the window manager repaints, shared by windows, menus, input and the queue.
#pragma once

#include "platform/core/geometry.h"
#include "platform/gfx/detail/screen.h"
#include "platform/gui/menu.h"
#include "platform/gui/window.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform::detail {

// A set of disjoint rectangles.
using Region = std::vector<Rect>;
Region Subtract(const Region& region, Rect cut);
Region Subtract(const Region& region, const Region& cut);
Region Clip(const Region& region, Rect bounds);

struct WindowRecord {
    WindowHandle Handle = 0;
    WindowHandle Parent = 0;
    std::string Text;
    int Id = 0;
    std::uint32_t Style = 0;
    Rect Bounds; // outer: screen pixels for top-level windows, parent client pixels for children
    WindowProcedure Procedure = nullptr;
    std::intptr_t Data = 0;
    bool Minimized = false;
    bool PaintsWholeClient = false; // no fill with the window colour before a redraw
    MenuHandle MenuBar = 0;
    std::vector<std::uint32_t> Icon;    // IconSize x IconSize, or none
    std::vector<WindowHandle> Children; // creation order
};

// The window manager's state, shared by its files.
struct WindowManager {
    std::map<WindowHandle, WindowRecord> Windows;
    std::vector<WindowHandle> Order; // top-level, bottom to top
    std::uint32_t NextHandle = 1;
    WindowHandle Active = 0;
    WindowHandle Focus = 0;
    // The control that had the focus when its top-level window lost the activation.
    std::map<WindowHandle, WindowHandle> LastFocus;
    WindowHandle Capture = 0;
    WindowHandle Main = 0;
    bool ApplicationActive = true;
    bool DesktopPainted = false;
    Rect Overlay;

    int ChangeDepth = 0;
    std::map<WindowHandle, Region> VisibleBefore;
    std::map<WindowHandle, Rect> BoundsBefore;
    Region DesktopBefore;
};
WindowManager& Manager();

WindowRecord* FindWindow(WindowHandle window);
WindowHandle TopLevelOf(WindowHandle window);
// Visible and not minimised, and so are all its ancestors.
bool IsShown(WindowHandle window);
// Enabled, and so are all its ancestors.
bool TakesInput(WindowHandle window);
// Top-level windows from the bottom to the top.
const std::vector<WindowHandle>& TopWindowOrder();

// Non-client metrics of the old look.
inline constexpr int BorderWidth = 1;
inline constexpr int CaptionBarHeight = 18; // inside the border, above the caption's bottom line
inline constexpr int MenuBarHeight = 18;    // above the menu bar's bottom line

enum class FramePart { None, Client, Border, Caption, SystemBox, MinimizeBox, MenuBar };
struct FrameLayout {
    Rect Outer;
    Rect Caption;     // the whole caption bar, boxes included
    Rect SystemBox;   // empty without a system menu
    Rect MinimizeBox; // empty without a minimise box
    Rect Title;       // between the boxes
    Rect MenuBar;     // empty without a menu bar
    Rect Client;
};
// Screen pixels.
FrameLayout LayoutFrame(const WindowRecord& record);
FramePart HitFrame(const WindowRecord& record, Point screen);

Rect ClientOf(const WindowRecord& record);    // screen pixels
Rect ScreenOuter(const WindowRecord& record); // screen pixels
Region ClientVisible(const WindowRecord& record);
DrawArea ProvideDrawArea(WindowHandle window);
Region DesktopRegion();
// Queues a Paint for the window and its shown children.
void MarkTreeForPaint(WindowHandle window);
void PaintChildFrames(const WindowRecord& record);
// A child's change shows only inside its parent: the parent and its children paint again.
void RepaintChildArea(const WindowRecord& child, Rect screenArea);

// The screen rectangles of a window's outer area that no window above covers.
Region VisibleOuter(WindowHandle window);
// The screen rectangles above everything, where the menu tracking draws its pop-ups.
void SetOverlay(Rect overlay);

// Paints the frame, caption and menu bar where the window shows.
void PaintFrame(WindowHandle window);
void PaintMenuBar(WindowHandle window);
void PaintCaptionBoxes(WindowHandle window, bool minimizePressed);
bool IsFrameActive(WindowHandle window);

// Paints the desktop where the region says, and on it the icon and caption of each minimised
// window that has an icon, side by side along the bottom of the screen.
void PaintDesktop(const Region& region);

// Remembers what shows now, so that EndScreenChange can repaint and queue Paint messages for
// whatever a change uncovered. Changes nest; the outermost one repaints.
void BeginScreenChange();
void EndScreenChange();
// Repaints a top-level window's frame and queues a Paint as if all of it had been uncovered.
void RepaintWholeWindow(WindowHandle window);

// Moves a window by its caption: an outline follows the pointer and the arrow keys, and the
// window moves there when the button is released or Enter is pressed (Escape leaves it).
// The main window moves the backend's real window instead, where the backend has one to move,
// and stays put where it has not.
void StartCaptionDrag(WindowHandle window, Point pointer);
bool MovesRealWindow(WindowHandle window);

bool IsInside(WindowHandle window, WindowHandle ancestor);
void ChangeFocus(WindowHandle window); // posts FocusLost and FocusGained
void Activate(WindowHandle window);    // repaints both captions; focuses the window unless inside it
void RaiseToTop(WindowHandle window);

// Activates the topmost shown and enabled top-level window (after the active one went).
void ActivateNextWindow();
void SetApplicationActive(bool active);
// Minimises or restores a top-level window; the backend is told only when the change did not
// come from it.
void SetMinimizedState(WindowHandle window, bool minimized, bool tellBackend);
// The one window whose minimise box stands for the real window of the backend.
WindowHandle MainWindow();

// Forgets every window, menu and message (between tests).
void ResetWindows();

} // namespace platform::detail
