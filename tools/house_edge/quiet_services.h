// The table services for working out the edges: nothing is drawn, and every win is taken down.
#pragma once

namespace house_edge {

void InstallQuietServices();

} // namespace house_edge
