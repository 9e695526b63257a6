/*
 * Each LateUpdate gathers the active mesh renderers into boxes by parent, tests the boxes against
 * the sight lines from the camera to the player, and moves each renderer's fade towards fadedAlpha
 * or back to 1. CrossedLines gives one bit mask per group, and the joined masks decide whether the
 * player is hidden. The faded list is the memory between frames: it holds the renderers still to
 * be brought back, and OnDisable restores them.
 */
#include "world/cameras/PlayerOccluderFade.h"

#include "economy/backpack/BackPackController.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Geometry.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "player/units/UserUnit.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <utility>

BLOCKYARD_REGISTER(PlayerOccluderFade);

using platform::Renderer;
using platform::Vector3;

namespace {

// Whether the segment from a to b passes through the box (slab test).
bool SegmentCrosses(const platform::Bounds& box, const Vector3& a, const Vector3& b) {
    const Vector3 lo = box.min(), hi = box.max(), d = b - a;
    // Both are fractions of the way from a to b; starting at 0 and 1 limits the test to the
    // segment instead of the endless line.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // A segment parallel to these two faces would divide by almost zero; it can cross only if
        // its start lies between them.
        if (std::abs(d[axis]) < 1e-6f) {
            if (a[axis] < lo[axis] || a[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - a[axis]) / d[axis], t1 = (hi[axis] - a[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // If one axis is inside from 0.4 to 0.6 of the way and another from 0.7 to 0.9, enter is
        // 0.7 and leave 0.6: the segment is never inside both at once and misses the box.
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

UserUnit* PlayerOccluderFade::Player() {
    if (!player) player = InGameContext::Find<UserUnit>();
    return player.Get();
}

bool PlayerOccluderFade::IsBody(const Renderer& renderer) const {
    const platform::Transform* self = renderer.transform();
    if (!player || !self->IsChildOf(player->transform())) return false;
    auto* backpack = player->GetComponent<BackPackController>();
    // The carried pile hangs under the player too but can block the view, so it does not count as
    // body and may fade.
    return !(backpack && backpack->root && self->IsChildOf(backpack->root.Get()));
}

unsigned PlayerOccluderFade::CrossedLines(const platform::Bounds& box, const Vector3& eye, const Vector3& feet) {
    // A box around the eye would cross every line at once, so it is left out, as is one that ends
    // at or below the lowest sight height.
    if (box.max().y <= feet.y + SIGHT_HEIGHTS[0] || box.Contains(eye)) return 0;
    if (box.size().x > LARGEST_GROUP || box.size().z > LARGEST_GROUP) return 0;
    unsigned crossed = 0;
    for (size_t i = 0; i < std::size(SIGHT_HEIGHTS); ++i)
        if (SegmentCrosses(box, eye, feet + Vector3(0, SIGHT_HEIGHTS[i], 0))) crossed |= 1u << i;
    // Crossing only the lines to 0.5 and 1.7 sets bits 0 and 2, which gives 5.
    return crossed;
}

bool PlayerOccluderFade::IsFaded(const Renderer* renderer) const {
    return std::any_of(faded.begin(), faded.end(),
                       [renderer](const platform::Ref<Renderer>& r) { return r.Get() == renderer; });
}

void PlayerOccluderFade::LateUpdate() {
    UserUnit* unit = Player();
    platform::Camera* camera = platform::Camera::main();
    if (!unit || !camera) return;
    const Vector3 eye = camera->transform()->position();
    const Vector3 feet = unit->transform()->position();
    // With the defaults the fade covers 0.7 in 0.25 seconds, so a frame of 0.05 seconds moves it
    // by 0.14. Without a positive fadeSeconds the step of 1 covers the whole way in one frame.
    const float step = fadeSeconds > 0 ? platform::Time::deltaTime() * (1 - fadedAlpha) / fadeSeconds : 1;

    std::unordered_map<const platform::Transform*, platform::Bounds> groups;
    std::vector<std::pair<Renderer*, const platform::Transform*>> members;
    for (Renderer* renderer : Renderer::All()) {
        if (!dynamic_cast<platform::MeshRenderer*>(renderer) || !renderer->isActiveAndEnabled()) continue;
        if (IsBody(*renderer)) continue;
        // Objects at the scene's root stand alone.
        const platform::Transform* parent = renderer->transform()->parent();
        if (!parent) parent = renderer->transform();
        const platform::Bounds box = renderer->bounds();
        // An existing group keeps its box here and is widened on the next line, so the box ends up
        // around all its members.
        auto [group, added] = groups.try_emplace(parent, box);
        if (!added) group->second.Encapsulate(box);
        members.emplace_back(renderer, parent);
    }
    std::unordered_map<const platform::Transform*, unsigned> crossing;
    unsigned crossedByAll = 0;
    for (const auto& [parent, box] : groups) {
        const unsigned lines = CrossedLines(box, eye, feet);
        crossing[parent] = lines;
        crossedByAll |= lines;
    }
    // Lines add up across groups: a crown with mask 100 and a trunk with mask 001 join to 101, two
    // lines, and hide him although neither does so alone.
    const bool hidden = std::popcount(crossedByAll) >= HIDING_LINES;
    std::unordered_set<Renderer*> hidingNow;
    for (const auto& [renderer, parent] : members)
        if (hidden && crossing[parent] != 0) {
            renderer->fade = std::max(renderer->fade - step, fadedAlpha);
            // Listed once only, since a second entry would make the pass below brighten the
            // renderer twice a frame.
            if (!IsFaded(renderer)) faded.emplace_back(renderer);
            hidingNow.insert(renderer);
        }
    // What no longer hides him comes back.
    std::erase_if(faded, [&](const platform::Ref<Renderer>& ref) {
        Renderer* renderer = ref.Get();
        // A renderer that is gone leaves an empty reference, which is dropped here.
        if (!renderer) return true;
        if (hidingNow.contains(renderer)) return false;
        renderer->fade = std::min(renderer->fade + step, 1.0f);
        return renderer->fade >= 1;
    });
}

void PlayerOccluderFade::OnDisable() {
    // LateUpdate does not bring anything back once the component is disabled, so whatever is half
    // faded is made opaque at once.
    for (const auto& ref : faded)
        if (Renderer* renderer = ref.Get()) renderer->fade = 1;
    faded.clear();
}
