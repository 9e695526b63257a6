#pragma once

namespace platform {
class Transform;
}

// The player's unit as the widgets find it in the scene: where it stands, and its object through it.
class IPlayerUnit {
public:
    virtual ~IPlayerUnit() = default;
    virtual platform::Transform* GetTransform() const = 0;
};
