// The table services for the house-edge tool: nothing is drawn, and every win is taken down.
#include "tools/house_edge/quiet_services.h"

#include "rules/silent_services.h"

namespace house_edge {

void InstallQuietServices() {
    rules::InstallTableServices(rules::SilentServices());
}

} // namespace house_edge
