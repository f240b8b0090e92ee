// Fuzzes the bitmap loader with any bytes, as a resource and as a file with its own header.
#include "platform/gfx/graphics.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::BitmapHandle bitmap = platform::LoadBitmapFromDib(std::span(data, size));
    if (bitmap != 0) {
        const platform::Size extent = platform::BitmapSize(bitmap);
        if (extent.Width <= 0 || extent.Height <= 0) {
            std::abort();
        }
        // Reading the far corner touches the last pixel the loader wrote.
        const platform::SurfaceHandle surface = platform::CreateMemorySurface();
        const platform::BitmapHandle previous = platform::SelectBitmap(surface, bitmap);
        platform::GetPixel(surface, {extent.Width - 1, extent.Height - 1});
        platform::SelectBitmap(surface, previous);
        platform::DeleteSurface(surface);
        platform::DeleteBitmap(bitmap);
    }
    return 0;
}
