#pragma once
#include <gtest/gtest.h>

#include "frame/landscape/LandscapeZoneConfig.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UnitMovementStatesController.h"
#include "tests/player/units/PlayerTestKit.h"
#include "world/buildings/Building.h"

#include <string>

namespace traversal_test {

inline LandscapeZoneConfig* Zone(int n) {
    static LandscapeZoneConfig zones[4];
    return &zones[n];
}

// A building at the position, in the zone when one is given; addParts(root) puts its parts below it before it
// wakes and looks for them.
template <class F>
Building* MakeBuilding(const std::string& name, const platform::Vector3& at, LandscapeZoneConfig* zone, F addParts) {
    auto* go = platform::GameObject::Create(name);
    go->SetActive(false);
    go->transform()->SetPosition(at);
    if (zone) go->AddComponent<InLandscapeZoneBuilding>()->landscapeZoneConfig = zone;
    addParts(go);
    auto* building = go->AddComponent<Building>();
    go->SetActive(true);
    return building;
}

// A child object carrying one part, at a local position.
template <class T>
T* AddPart(platform::GameObject* root, const platform::Vector3& local = platform::Vector3(0)) {
    auto* go = platform::GameObject::Create(root->Name() + " part");
    go->transform()->SetParent(root->transform(), false);
    go->transform()->SetLocalPosition(local);
    return go->AddComponent<T>();
}

// A unit on its capsule that knows its zone and its permissions.
inline PlayerMovement* MakeUnit(player_test::Who who, const platform::Vector3& at, LandscapeZoneConfig* zone) {
    PlayerMovement* m = player_test::MakeCharacter(who, at);
    m->gameObject()->AddComponent<InLandscapeZoneCharacter>()->landscapeZoneConfig = zone;
    m->gameObject()->AddComponent<UnitMovementStatesController>();
    return m;
}

inline LandscapeZoneConfig* ZoneOf(platform::Component* unit) {
    auto* zone = unit->GetComponent<LandscapeZoneObjectBase>();
    return zone ? zone->CurrentLandscapeZone() : nullptr;
}

// A fresh engine stepped a frame at a time.
class TraversalTest : public ::testing::Test {
protected:
    static constexpr float DT = 0.02f;
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(DT);
    }
    template <class P>
    bool FramesUntil(P done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            engine.Step(DT);
        return done();
    }

    platform::Engine engine;
};

}  // namespace traversal_test
