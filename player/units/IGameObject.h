#pragma once

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// Anything that lives on a scene object: units, health owners, projectiles, weapon modules.
class IGameObject {
public:
    virtual ~IGameObject() = default;
    virtual platform::GameObject* GetGameObject() const = 0;
    virtual platform::Transform* GetTransform() const = 0;
};
