// Opening the table window: its menu bar, its layout copy and the first picture.
#pragma once

#include "platform/message.h"

namespace shell {

// Opens the table window with its menu bar, makes the layout copy and draws the whole table.
void CreateTableWindow();

// The window procedure of the table window.
void TableWindowProcedure(const platform::Message& message);

} // namespace shell
