// Handles of the platform's objects: one type for each kind, so a bitmap cannot be passed where
// a surface or a window is expected. 0 is no object of any kind.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace platform {

template <typename Kind>
struct Handle {
    std::uint32_t Value = 0;

    constexpr Handle() = default;
    // From a number, so that 0 still reads as "none" where a handle is set or compared.
    constexpr Handle(std::uint32_t value) : Value(value) {}
    constexpr explicit operator bool() const { return Value != 0; }
    friend constexpr bool operator==(Handle, Handle) = default;
    friend constexpr auto operator<=>(Handle, Handle) = default;
};

using WindowHandle = Handle<struct WindowKind>;
using BitmapHandle = Handle<struct BitmapKind>;
using SurfaceHandle = Handle<struct SurfaceKind>;
using PenHandle = Handle<struct PenKind>;
using BrushHandle = Handle<struct BrushKind>;
using MenuHandle = Handle<struct MenuKind>;

static_assert(!std::is_convertible_v<BitmapHandle, SurfaceHandle> &&
                  !std::is_convertible_v<WindowHandle, std::uint32_t>,
              "a handle of one kind never passes for another, nor for a number");

} // namespace platform

template <typename Kind>
struct std::hash<platform::Handle<Kind>> {
    std::size_t operator()(platform::Handle<Kind> handle) const noexcept { return handle.Value; }
};
