/*
 * Shared helpers for physics tests: box objects made in one call, a component that records
 * callbacks as text, and stepping by whole fixed steps. Tests compare the recorded list with the
 * expected strings, so both order and repeats count.
 */
#pragma once
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

#include <string>
#include <vector>

namespace physics_test {

// Writes every trigger and collision callback its object gets into a shared list, as "Self:enter:Other".
class Recorder : public platform::Component {
public:
    // The list belongs to the test. It must be set before the first callback, because Add uses it
    // unchecked, and must outlive the callbacks.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(platform::Collider* other) override { Add("enter", other); }
    void OnTriggerExit(platform::Collider* other) override { Add("exit", other); }
    void OnCollisionEnter(const platform::Collision& c) override { Add("hit", c.collider); }

private:
    void Add(const char* what, platform::Collider* other) {
        log->push_back(gameObject()->Name() + ":" + what + ":" + other->gameObject()->Name());
    }
};

inline platform::GameObject* MakeBox(const std::string& name, const platform::Vector3& position,
                                     const platform::Vector3& size, bool trigger = false) {
    // The position is the box's centre: size 1 at z = 3 spans 2.5..3.5.
    auto* go = platform::GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<platform::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

// One frame holding exactly one fixed step.
inline void StepFixed(platform::Engine& engine, int steps = 1) {
    for (int i = 0; i < steps; ++i)
        engine.Step(platform::Time::fixedDeltaTime());
}

}  // namespace physics_test
