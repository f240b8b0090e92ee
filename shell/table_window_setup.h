// Opening the table window: its menu bar, its layout copy and the first picture.
#pragma once

namespace shell {

// Opens the table window with its menu bar, makes the layout copy and draws the whole table.
void CreateTableWindow();

} // namespace shell
