#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

class PlayerMovement;
namespace platform {
class VirtualCamera;
}

// A developer aid: the C key points the race camera at the next racer. Only with the game's debug panel on.
class BridgeDebugHelper : public platform::Component {
public:
    platform::Ref<platform::VirtualCamera> cam;
    std::vector<platform::Ref<PlayerMovement>> players;

    template <class V>
    void Fields(V& v) {
        v("cam", cam);
        v("players", players);
    }

    void Update() override;
    int Current() const { return current; }

private:
    int current = 0;
};
