#pragma once
#include "platform/core/Math.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <set>

// Walks the player the way a person at the keyboard would: WASD held toward a point on the ground, released
// when there. The keys feed the level's joystick, so the whole input road is used.
class Autopilot {
public:
    // Holds the keys toward the target for the next frame; true once within reach of it (keys released).
    bool Steer(const platform::Vector3& from, const platform::Vector3& to, float reach) {
        const float dx = to.x - from.x;
        const float dz = to.z - from.z;
        const bool arrived = dx * dx + dz * dz <= reach * reach;
        // A dead band on each axis keeps the walk from zig-zagging around a diagonal.
        const float band = arrived ? 1e9f : std::max(0.25f, 0.4f * std::max(std::abs(dx), std::abs(dz)));
        Hold(platform::KeyCode::D, dx > band);
        Hold(platform::KeyCode::A, dx < -band);
        Hold(platform::KeyCode::W, dz > band);
        Hold(platform::KeyCode::S, dz < -band);
        return arrived;
    }
    void Release() {
        for (auto key : {platform::KeyCode::W, platform::KeyCode::A, platform::KeyCode::S, platform::KeyCode::D})
            Hold(key, false);
    }

private:
    void Hold(platform::KeyCode key, bool down) {
        if (held_.contains(key) == down) return;
        if (down)
            held_.insert(key);
        else
            held_.erase(key);
        platform::InputEvent e{down ? platform::InputEvent::Type::KeyDown : platform::InputEvent::Type::KeyUp};
        e.key = key;
        platform::Input::Queue(e);
    }
    std::set<platform::KeyCode> held_;
};
