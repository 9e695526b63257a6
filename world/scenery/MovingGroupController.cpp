/*
 * Keeps the number of swimming groups steady around the player. Every physics step tops up the
 * missing groups, moves the present ones along their forward axis and advances a timer, which from
 * time to time starts a check that returns strayed groups to the pool. A new group's place comes
 * from a random point on the view's edge, cast onto a horizontal plane and pushed outward. Nothing
 * happens until both the camera and the character are set.
 */
#include "world/scenery/MovingGroupController.h"

#include "frame/pool/ObjectsPool.h"
#include "platform/core/Geometry.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

BLOCKYARD_REGISTER(MovingGroupController);

namespace {

// The view's rays may all miss the plane (a camera looking up); the search gives up after this many edge points.
constexpr int MAX_SPAWN_TRIES = 16;

// Zero counts as negative, so an offset multiplied by this never vanishes.
float Sign(float v) {
    return v > 0 ? 1.0f : -1.0f;
}

}  // namespace

float MovingGroupController::GetRandomValue(const Vector2& range) {
    return platform::Random::Range(range.x, range.y);
}

void MovingGroupController::Start() {
    mainCamera = platform::Camera::main();
    if (!Ready()) return;
    for (GroupInfo& info : groups)
        for (int i = 0; i < info.GroupsOnScreen; ++i)
            CreateMovingGroup(info);
}

void MovingGroupController::FixedUpdate() {
    if (!Ready()) return;
    const float dt = platform::Time::fixedDeltaTime();
    for (GroupInfo& info : groups) {
        // A failed attempt ends the loop for this kind, or it could spin forever; the next physics
        // step tries again.
        while (static_cast<int>(info.CurrentGroups.size()) < info.GroupsOnScreen)
            if (!CreateMovingGroup(info)) break;
        for (auto& group : info.CurrentGroups)
            if (MovingGroup* g = group.Get()) {
                platform::Transform* t = g->transform();
                t->SetPosition(t->position() + t->forward() * g->Speed() * dt);
            }
    }
    destroyTimer += dt;
    if (destroyTimer >= destroyDelay) TryDestroyGroups();
}

bool MovingGroupController::CreateMovingGroup(GroupInfo& info) {
    if (info.AvailableGroups.empty()) return false;
    platform::Template* prefab =
        info.AvailableGroups[platform::Random::Range(0, static_cast<int>(info.AvailableGroups.size()))];
    Vector3 p;
    if (!prefab || !GetWorldPosOutScreen(info, p)) return false;
    const Vector3 player = characterTransform->position();
    Vector3 toPlayer(player.x - p.x, 0, player.z - p.z);
    // Straight above or below the player no horizontal direction is left to look along, so a fixed
    // one stands in.
    if (glm::dot(toPlayer, toPlayer) < 1e-8f) toPlayer = Vector3(0, 0, 1);
    const platform::Quaternion rotation = platform::LookRotation(toPlayer, platform::Vectors::up) *
                                          platform::Euler(0, GetRandomValue(info.LookAtOffset), 0);
    platform::GameObject* go = ObjectsPool::Pop(prefab, p, rotation);
    MovingGroup* group = go ? go->GetComponent<MovingGroup>() : nullptr;
    if (!group) {
        // An object without the component is handed back at once, as CurrentGroups would never
        // track it.
        if (go) ObjectsPool::Push(go);
        return false;
    }
    info.CurrentGroups.emplace_back(group);
    // The start distance seeds both the comparison in IsMoveOut and the limit read by
    // TryDestroyGroups.
    group->Initialize(GetRandomValue(info.Speed), glm::distance(player, p), true);
    return true;
}

platform::Vector2 MovingGroupController::FindPosOutScreen() {
    switch (platform::Random::Range(0, 4)) {
        case 0:
            return {platform::Random::Value(), 1};
        case 1:
            return {1, platform::Random::Value()};
        case 2:
            return {platform::Random::Value(), 0};
        default:
            return {0, platform::Random::Value()};
    }
}

bool MovingGroupController::GetWorldPosOutScreen(const GroupInfo& info, Vector3& position) const {
    const Vector3 player = characterTransform->position();
    for (int attempt = 0; attempt < MAX_SPAWN_TRIES; ++attempt) {
        const Vector2 edge = FindPosOutScreen();
        const platform::Ray ray = mainCamera->ViewportPointToRay(Vector3(edge, 0));
        const float h = GetRandomValue(info.YBorder);
        const platform::Plane plane(platform::Vectors::up, Vector3(0, player.y + h, 0));
        float enter = 0;
        // This edge point's ray does not meet the plane, so another edge point and height are
        // drawn.
        if (!plane.Raycast(ray, enter)) continue;
        const Vector3 hit = ray.origin + ray.direction * enter;
        const Vector3 p = WorldPosWithOffset(edge, hit, hit - player, info);
        position = Vector3(p.x, h, p.z);  // at the drawn height itself
        return true;
    }
    return false;
}

platform::Vector3 MovingGroupController::WorldPosWithOffset(const Vector2& edge, const Vector3& hit,
                                                            const Vector3& direction, const GroupInfo& info) const {
    // The offset shrinks toward the bottom of the view: with the default curve, k is 0.3 at the
    // lower edge and 1 at the upper, so a drawn 20 becomes 6 or 20.
    const float k = viewOffsetCurve.Evaluate(edge.y);
    Vector3 p = hit;
    // Points from the left and right edges are pushed out along world x and scattered along z;
    // those from the top and bottom the other way round.
    if (edge.x <= 0 || edge.x >= 1) {
        p.x = hit.x + Sign(direction.x) * GetRandomValue(info.XOfsset) * k;
        p.z = hit.z + GetRandomValue({-info.ZOfsset.y, info.ZOfsset.y}) * k;
    } else {
        p.z = hit.z + Sign(direction.z) * GetRandomValue(info.XOfsset) * k;
        p.x = hit.x + GetRandomValue({-info.XOfsset.y, info.XOfsset.y}) * k;
    }
    return p;
}

bool MovingGroupController::IsOutOfRange(const Vector3& position) const {
    const Vector3 v = mainCamera->WorldToViewportPoint(position);
    const auto k = [this](float u) { return viewOffsetCurve.Evaluate(std::abs(u)); };
    // The margins reach well past the view, whose own range is 0 to 1. With the default curve and
    // a point level with the middle (v.y 0.5), k is 0.65, so x may run from -0.85 to 1.85 before
    // the group counts as out.
    return v.x < k(v.y) - 1.5f || v.x > 2.5f - k(v.y) || v.y < k(v.x) - 2.5f || v.y > 2.1f - k(v.x);
}

void MovingGroupController::TryDestroyGroups() {
    destroyTimer = 0;
    if (!Ready()) return;
    const Vector3 player = characterTransform->position();
    for (GroupInfo& info : groups) {
        auto& current = info.CurrentGroups;
        // The index moves on only past a kept group, since erasing shifts the next one into its
        // place.
        for (size_t i = 0; i < current.size();) {
            MovingGroup* g = current[i].Get();
            if (!g) {
                current.erase(current.begin() + static_cast<long>(i));
                continue;
            }
            const Vector3 p = g->transform()->position();
            const bool out = IsOutOfRange(p);
            const bool behind = mainCamera->WorldToViewportPoint(p).z < 0;
            const float d = glm::distance(p, player);
            // Asked outside the condition below, because the call also stores the distance; a
            // short-circuit there would leave an old value for the next check.
            const bool away = g->IsMoveOut(d);
            // A group goes when it is behind the camera or out of range and still receding, or
            // when it is out of range and past its limit even if it is coming back.
            if (((behind || out) && away) || (out && d > g->MaxDistance())) {
                current.erase(current.begin() + static_cast<long>(i));
                ObjectsPool::Push(g->gameObject());
            } else {
                ++i;
            }
        }
    }
}
