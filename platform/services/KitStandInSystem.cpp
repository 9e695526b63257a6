#include "platform/services/KitStandInSystem.h"

#include "platform/services/KitStandIn.h"

namespace platform {

void KitStandInSystem::OnInput() {
    if (auto standIn = standIn_.lock()) standIn->Tick();
}

}  // namespace platform
