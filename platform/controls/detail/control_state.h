// Inside the platform layer: what each control remembers, and the procedures of the three
// control classes.
#pragma once

#include "platform/controls/detail/controls.h"
#include "platform/controls/detail/edit_line.h"
#include "platform/gui/message.h"

#include <cstdint>

namespace platform::detail {

struct ControlState {
    ControlKind Kind = ControlKind::None;
    std::uint32_t Style = 0;
    int Check = 0;
    bool Pressed = false;  // drawn pushed in
    bool Tracking = false; // the left button went down on it and is still held
    EditLine Edit;
};

ControlState* FindControl(WindowHandle window);
void ForgetControl(WindowHandle window);

// The low four style bits choose the kind of a button or the alignment of a static.
inline constexpr std::uint32_t ControlTypeMask = 0xF;

void StaticProcedure(const Message& message);
void ButtonProcedure(const Message& message);
void EditProcedure(const Message& message);

void PaintButton(WindowHandle button);
void PaintEdit(WindowHandle edit);

} // namespace platform::detail
