#pragma once
#include "platform/core/Engine.h"

#include <memory>

namespace platform {

class KitStandIn;

// Ticks the kit's stand-in at the start of each frame, so its callbacks run on the main thread.
class KitStandInSystem : public EngineSystem {
public:
    void SetStandIn(std::weak_ptr<KitStandIn> standIn) { standIn_ = std::move(standIn); }
    void OnInput() override;
    SystemOrder Order() const override { return SystemOrder::KitStandIn; }

private:
    std::weak_ptr<KitStandIn> standIn_;
};

}  // namespace platform
