#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <vector>

class BackPackController;
class BridgeController;
namespace platform {
class Animator;
class Collider;
}  // namespace platform

// The door at a bridge's end: it opens while racers walk up to it and stays shut for racers that have completed
// the bridge.
class GateExit : public platform::Component {
public:
    static constexpr const char* OPEN_KEY = "Open";

    platform::Ref<platform::Collider> triger;

    template <class V>
    void Fields(V& v) {
        v("triger", triger);
    }

    void Awake() override;
    void UpdateGate();

    void Enter(BackPackController* racer);
    void Exit(BackPackController* racer);
    bool IsBanned(const BackPackController* racer) const { return Contains(banned, racer); }
    bool IsOpenFor(const BackPackController* racer) const { return Contains(activeFor, racer); }
    BridgeController* Bridge() const { return bridgeController.Get(); }

private:
    static bool Contains(const std::vector<platform::Ref<BackPackController>>& set, const BackPackController* racer);

    platform::Ref<BridgeController> bridgeController;
    platform::Ref<platform::Animator> animator;
    std::vector<platform::Ref<BackPackController>> banned;
    std::vector<platform::Ref<BackPackController>> activeFor;
    platform::Subscription enter_, exit_, closed_;
};
