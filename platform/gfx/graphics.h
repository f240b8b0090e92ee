// Bitmaps, drawing surfaces and the drawing operations the game and the controls use.
//
// All drawing lands on one virtual screen (or on a bitmap selected into a memory
// surface). A window's surface is clipped to the visible part of its client area, so
// drawing into one window never paints over a window above it.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/handle.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// ---- Bitmaps -------------------------------------------------------------------------
BitmapHandle CreateBitmap(Size size); // filled with black
// Reads a 16-colour uncompressed device-independent bitmap (40-byte header, 16-entry
// colour table, bottom-up rows) and converts it to the display format. 0 on any fault.
BitmapHandle LoadBitmapFromDib(std::span<const std::uint8_t> bytes);
// The same for bytes that stay for the whole run, such as a program resource: checked now, then
// drawn straight from those bytes, and converted only once something draws into the bitmap.
BitmapHandle LoadResourceBitmap(std::span<const std::uint8_t> bytes);
void DeleteBitmap(BitmapHandle bitmap); // unknown handles are ignored
Size BitmapSize(BitmapHandle bitmap);   // {0, 0} for an unknown handle
bool BitmapExists(BitmapHandle bitmap);

// ---- Surfaces ------------------------------------------------------------------------
SurfaceHandle CreateMemorySurface(); // holds a 1 x 1 black bitmap until one is selected
void DeleteSurface(SurfaceHandle surface);
BitmapHandle SelectBitmap(SurfaceHandle memorySurface, BitmapHandle bitmap); // returns previous
// The window's own surface; it lives as long as the window. Origin at the client area's top
// left, clipped to the window's visible client area (for a static control: to its dialog's).
SurfaceHandle WindowSurface(WindowHandle window);
// Puts the pen, brush and colours of a window surface back to their defaults.
void ReleaseWindowSurface(SurfaceHandle surface);

// ---- Objects -------------------------------------------------------------------------
enum class StockPen { Black, White, Null };
enum class StockBrush { White, Black, Hollow };
PenHandle CreatePen(Colour colour); // one pixel wide, solid
BrushHandle CreateSolidBrush(Colour colour);
PenHandle GetStockPen(StockPen pen);
BrushHandle GetStockBrush(StockBrush brush);
PenHandle SelectPen(SurfaceHandle surface, PenHandle pen);         // returns previous
BrushHandle SelectBrush(SurfaceHandle surface, BrushHandle brush); // returns previous
void DeletePen(PenHandle pen);                                     // stock pens are never deleted
void DeleteBrush(BrushHandle brush);                               // stock brushes are never deleted

// ---- Drawing -------------------------------------------------------------------------
enum class RasterOp {
    Copy,  // destination = source
    Paint, // destination = destination OR source
    And,   // destination = destination AND source
};

// Copies w x h pixels from (sx, sy) of source to (x, y) of destination, clipped.
void BlockTransfer(SurfaceHandle destination, int x, int y, int w, int h, SurfaceHandle source, int sx,
                   int sy, RasterOp op);
// The whole bitmap at (x, y); drawing an empty or unknown bitmap draws nothing.
void DrawBitmap(SurfaceHandle destination, int x, int y, BitmapHandle bitmap, RasterOp op);
// A new bitmap holding what the screen shows in rect of the window's client area.
BitmapHandle CopyWindowToBitmap(WindowHandle window, Rect rect);
Colour GetPixel(SurfaceHandle surface, Point p); // black outside the surface

// Lines and rectangles: both end points and both corners are included.
void DrawLine(SurfaceHandle surface, Point from, Point to); // with the current pen
// Outline with the current pen, inside with the current brush (hollow brush: outline only).
void DrawRectangle(SurfaceHandle surface, Point corner1, Point corner2);
void FillRect(SurfaceHandle surface, Rect rect, Colour colour); // right and bottom excluded

// ---- Text ----------------------------------------------------------------------------
enum class BackgroundMode { Opaque, Transparent };
void SetTextColour(SurfaceHandle surface, Colour colour);           // default black
void SetBackgroundColour(SurfaceHandle surface, Colour colour);     // default white
void SetBackgroundMode(SurfaceHandle surface, BackgroundMode mode); // default opaque
// Text in the system font with its top left at (x, y); opaque mode fills every cell.
void DrawText(SurfaceHandle surface, int x, int y, std::string_view text);

struct TextMetrics {
    int Height = 0;
    int ExternalLeading = 0;
    int AverageCharWidth = 0;
};
TextMetrics SystemFontMetrics();
int TextWidth(std::string_view text); // in pixels, system font, no '&' handling
// The columns the text's glyphs ink, counted from where it is drawn: Left the first, Right one
// past the last. A glyph's ink may stop short of its cell or reach past it; both are 0 for none.
struct InkSpan {
    int Left = 0;
    int Right = 0;
};
InkSpan TextInk(std::string_view text);

} // namespace platform
