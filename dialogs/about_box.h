// The about box: the logo, what the program is, and who made it.
#pragma once

namespace dialogs {

// Shows the box until its "OK" button is pressed; changes nothing.
void ShowAboutBox();

} // namespace dialogs
