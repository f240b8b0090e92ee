// Windows on the virtual screen: top-level windows drawn with frame, caption and menu bar
// by this layer, and child windows (controls). Z-order, activation, focus and capture.
#pragma once

#include "platform/core/geometry.h"
#include "platform/gfx/graphics.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct Message;
using WindowProcedure = void (*)(const Message& message);

// Style bits. The values are those the game's dialog tables are written in.
namespace WindowStyle {
inline constexpr std::uint32_t Popup = 0x80000000;
inline constexpr std::uint32_t Child = 0x40000000;
inline constexpr std::uint32_t Visible = 0x10000000;
inline constexpr std::uint32_t Disabled = 0x08000000;
inline constexpr std::uint32_t Caption = 0x00C00000; // includes Border
inline constexpr std::uint32_t Border = 0x00800000;
inline constexpr std::uint32_t SystemMenu = 0x00080000;
inline constexpr std::uint32_t MinimizeBox = 0x00020000; // top-level windows only
inline constexpr std::uint32_t Group = 0x00020000;       // controls only
inline constexpr std::uint32_t TabStop = 0x00010000;     // controls only
} // namespace WindowStyle

inline constexpr int IconSize = 32;

struct TopWindowOptions {
    std::string_view Caption;
    Rect Outer;                          // screen pixels, frame, caption and menu bar included
    std::uint32_t Style = 0;             // Popup | Caption | SystemMenu | MinimizeBox | Visible ...
    WindowProcedure Procedure = nullptr; // nullptr: DefaultWindowProcedure
    // IconSize x IconSize pixels, 0xAARRGGBB, alpha 0 clear: shown on the desktop, with the
    // caption under it, while the window is minimised. None when empty.
    std::span<const std::uint32_t> Icon = {};
    // The program paints every pixel of the client area itself on each redraw, so the platform
    // does not first fill it with the window colour.
    bool PaintsWholeClient = false;
};
WindowHandle CreateTopWindow(const TopWindowOptions& options); // 0 when it cannot be made

struct ChildWindowOptions {
    WindowHandle Parent = 0;
    std::string_view Text;
    int Id = 0;
    std::uint32_t Style = 0; // Child is always added; Border: a black frame inside Bounds
    Rect Bounds;             // in the parent's client pixels
    WindowProcedure Procedure = nullptr;
};
WindowHandle CreateChildWindow(const ChildWindowOptions& options);

void DestroyWindow(WindowHandle window); // children first; uncovered windows get a repaint
bool WindowExists(WindowHandle window);

void ShowWindow(WindowHandle window, bool visible);
bool IsWindowVisible(WindowHandle window);
void EnableWindow(WindowHandle window, bool enabled); // disabled: no mouse or keyboard input
bool IsWindowEnabled(WindowHandle window);
void MinimizeWindow(WindowHandle window);
void RestoreWindow(WindowHandle window);
bool IsWindowMinimized(WindowHandle window);

void SetWindowText(WindowHandle window, std::string_view text); // caption or control text
std::string GetWindowText(WindowHandle window);

std::uint32_t GetWindowStyle(WindowHandle window);
int GetWindowId(WindowHandle window); // a control's identifier
WindowHandle GetParentWindow(WindowHandle window);
WindowHandle GetChildById(WindowHandle parent, int id);
WindowHandle FirstChild(WindowHandle parent); // creation order
WindowHandle NextSibling(WindowHandle window);

// Per-window word for the window procedure's own use.
void SetWindowData(WindowHandle window, std::intptr_t data);
std::intptr_t GetWindowData(WindowHandle window);

Rect WindowOuterRect(WindowHandle window);  // screen pixels
Rect WindowClientRect(WindowHandle window); // screen pixels of the client area
Size ClientSize(WindowHandle window);
void MoveWindow(WindowHandle window, Rect outer); // screen pixels for top-level, parent client for children
Point ScreenToClient(WindowHandle window, Point screen);
Point ClientToScreen(WindowHandle window, Point client);
WindowHandle WindowAtScreenPoint(Point screen); // topmost visible window (deepest child) or 0

// Marks the whole window for repaint: one Paint message is queued for it (and its children).
void InvalidateWindow(WindowHandle window);

void BringToFront(WindowHandle topWindow); // also activates it
WindowHandle ActiveWindow();               // 0 while another application is active

void SetFocus(WindowHandle window); // keyboard focus; activates its top-level window
WindowHandle FocusWindow();         // 0 while another application is active

void SetCapture(WindowHandle window); // all pointer messages go to this window
void ReleaseCapture();
WindowHandle CaptureWindow();

} // namespace platform
