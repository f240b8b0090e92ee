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

    constexpr Handle() = default; // none
    // A literal 0 is none, as in `handle = 0` or `handle == 0`; no other number passes for a handle.
    constexpr Handle(const struct LiteralZero*) {}
    // Only the store that hands out the numbers makes a handle of one.
    template <typename Number>
    requires std::is_same_v<Number, std::uint32_t>
    constexpr explicit Handle(Number value) : Value(value) {}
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
                  !std::is_convertible_v<WindowHandle, std::uint32_t> &&
                  !std::is_convertible_v<std::uint32_t, BitmapHandle> &&
                  !std::is_constructible_v<WindowHandle, int>,
              "a handle of one kind never passes for another, nor for a number, nor a number for it");

} // namespace platform

template <typename Kind>
struct std::hash<platform::Handle<Kind>> {
    std::size_t operator()(platform::Handle<Kind> handle) const noexcept { return handle.Value; }
};
