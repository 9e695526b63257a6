/*
 * Builds navigation test levels in code: each helper creates a game object, places it, adds one
 * navigation component and returns that component so a test can change it later. An Engine must
 * already be alive.
 */
#pragma once
#include "platform/core/Engine.h"
#include "platform/nav/NavMeshBoxSource.h"
#include "platform/nav/NavMeshObstacle.h"

#include <string>

namespace navtest {

using platform::GameObject;
using platform::NavMeshBoxSource;
using platform::NavMeshObstacle;
using platform::Vector3;

// A walkable box whose top face is at the given height, spanning [x0, x1] x [z0, z1].
inline NavMeshBoxSource* AddFloor(float x0, float z0, float x1, float z1, float top = 0, int area = 0,
                                  const std::string& name = "Floor") {
    GameObject* go = GameObject::Create(name);
    // The box is 1 thick, so its centre sits 0.5 below the top. AddFloor(14, -3, 20, 3) gives
    // centre (17, -0.5, 0) and size (6, 1, 6).
    go->transform()->SetPosition(Vector3((x0 + x1) * 0.5f, top - 0.5f, (z0 + z1) * 0.5f));
    auto* source = go->AddComponent<NavMeshBoxSource>();
    source->size = Vector3(x1 - x0, 1, z1 - z0);
    source->area = area;
    return source;
}

// The position is the box's centre, and carving is switched on.
inline NavMeshObstacle* AddObstacle(const Vector3& position, const Vector3& size, float yawDegrees = 0) {
    GameObject* go = GameObject::Create("Obstacle");
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(Vector3(0, yawDegrees, 0));
    auto* obstacle = go->AddComponent<NavMeshObstacle>();
    obstacle->SetShape(platform::NavMeshObstacleShape::Box);
    obstacle->SetSize(size);
    obstacle->SetCarving(true);
    return obstacle;
}

}  // namespace navtest
