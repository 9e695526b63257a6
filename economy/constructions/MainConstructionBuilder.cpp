/*
 * Derives everything around the main site from the bounds of its layout. Init computes three boxes
 * in turn: the layout's own, the same box moved to its place relative to this object, and that one
 * widened by a unit on each side. The pattern and camera use the aligned box; the colliders, the
 * counter widget and the border use the widened one. SetPattern must hand over the layout before
 * Init measures it, and all boxes are relative to this object's position.
 */
#include "economy/constructions/MainConstructionBuilder.h"

#include "economy/constructions/ThingsPattern.h"
#include "economy/constructions/ThingsPatternConfig.h"
#include "frame/states/InGameContext.h"
#include "platform/camera/TargetGroup.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "ui/widgets/UiThingsPatternInfo.h"

#include <cmath>

BLOCKYARD_REGISTER(MainConstructionBuilder);

using platform::Bounds;
using platform::Vector3;

void MainConstructionBuilder::SetPattern(ThingsPatternConfig* newConfig) {
    if (pattern && newConfig) pattern->SetPatternConfig(newConfig);
    // Runs for a null layout too, which refits the site to the one the pattern already has.
    Init();
}

platform::GameObject* MainConstructionBuilder::PatternObject() const {
    return pattern ? pattern->gameObject() : nullptr;
}

bool MainConstructionBuilder::IsPatternFilled() const {
    // A layout without nodes has a NaN fill rate, and NaN >= 1 is false, so it does not count as
    // filled.
    return pattern && pattern->FillRate() >= 1;
}

void MainConstructionBuilder::MarkPatternAsMainConstruction() {
    if (pattern) pattern->MarkAsMainConstruction();
}

void MainConstructionBuilder::Init() {
    ThingsPatternConfig* config = pattern ? pattern->PatternConfig() : nullptr;
    PatternBounds = config ? config->CalculateBounds() : Bounds();
    AlignedBounds = AlignBounds(PatternBounds);
    // Adding 2 to the size about the same centre gives 1 unit per side: 6 x 2 x 4 becomes 8 x 4 x
    // 6.
    ExtendedBounds = Bounds(AlignedBounds.center, AlignedBounds.size() + Vector3(2, 2, 2));
    // Moves the layout's centre onto the aligned centre. With centres (3, 1, 2) and (0, 1, 0) the
    // pattern stands at this object's position plus (-3, 0, -2).
    if (pattern)
        pattern->transform()->SetPosition(transform()->position() - PatternBounds.center + AlignedBounds.center);
    UpdateCamera(AlignedBounds);
    UpdateForBounds(ExtendedBounds);
}

Bounds MainConstructionBuilder::AlignBounds(const Bounds& box) const {
    // In corner mode the box touches this object's origin with its right front corner: extents (3,
    // 1, 2) give the centre (-3, y, 2), so x runs from -6 to 0 and z from 0 to 4. Otherwise it is
    // centred in x and z. The height is kept in both cases.
    const Vector3 center =
        fitToRightCorner ? Vector3(-box.extents.x, box.center.y, box.extents.z) : Vector3(0, box.center.y, 0);
    return Bounds(center, box.size());
}

void MainConstructionBuilder::UpdateCamera(const Bounds& box) {
    if (!targetGroup) return;
    auto* target = platform::GameObject::Create("TG-0");
    target->transform()->SetParent(transform(), false);
    target->transform()->SetLocalPosition(box.center);
    // Half the diagonal of the footprint, so the circle reaches its corners: extents 3 and 4 give
    // 5, plus additionalZoom.
    const float radius = std::sqrt(box.extents.x * box.extents.x + box.extents.z * box.extents.z) + additionalZoom;
    targetGroup->AddMember(target->transform(), 1, radius);
}

void MainConstructionBuilder::UpdateForBounds(const Bounds& box) {
    const Vector3 origin = transform()->position();
    if (collider) {
        collider->transform()->SetPosition(origin);
        collider->SetCenter(box.center);
        // Half a unit beyond the widened box on each side.
        collider->SetSize(box.size() + Vector3(1, 1, 1));
        platform::GameObject* blocking = collider->gameObject();
        // Reuses an obstacle already on the collider's object, so fitting the site again does not
        // stack up a second one.
        navMeshObstacle = blocking->GetComponent<platform::NavMeshObstacle>();
        if (!navMeshObstacle) navMeshObstacle = blocking->AddComponent<platform::NavMeshObstacle>();
        navMeshObstacle->SetShape(platform::NavMeshObstacleShape::Box);
        navMeshObstacle->SetCenter(collider->center());
        navMeshObstacle->SetSize(collider->size());
        // Carving cuts the volume out of the navigation mesh, so paths lead around the site.
        navMeshObstacle->SetCarving(true);
    }
    if (pattern)
        if (auto* delivery = dynamic_cast<platform::BoxCollider*>(pattern->TriggerCollider())) {
            delivery->transform()->SetPosition(origin);
            delivery->SetCenter(box.center);
            // Must reach past the blocking volume, or units could not enter it. With a border of 1
            // the factor is 3, which is 1.5 units per side against 0.5 for the blocker, leaving a
            // strip 1 unit wide.
            delivery->SetSize(box.size() + Vector3(1, 1, 1) * (1 + 2 * trigerBorderSize));
        }
    if (auto* info = GetComponentInChildren<UiThingsPatternInfo>(true))
        info->TrySetTargetTransformPosition(origin + Vector3(box.center.x, 0, box.center.z - box.extents.z));
    CreateBorders(box);
}

void MainConstructionBuilder::CreateBorders(const Bounds& box) {
    const Vector3 lo = box.min(), hi = box.max();
    FillRectangle(Vector3(lo.x, 0, lo.z), Vector3(hi.x, 0, hi.z), cornerPrefab, edgePrefab, platform::Euler(-90, 0, 0));
    // One unit further out than the border, with the same piece for corners and edges.
    FillRectangle(Vector3(lo.x - 1, 0, lo.z - 1), Vector3(hi.x + 1, 0, hi.z + 1), standPrefab, standPrefab,
                  platform::IdentityRotation());
}

void MainConstructionBuilder::FillRectangle(const Vector3& min, const Vector3& max, platform::Template* corner,
                                            platform::Template* edge, const platform::Quaternion& rCorrection) {
    PlacePiece(corner, min.x, min.z, -90, rCorrection);
    PlacePiece(corner, min.x, max.z, 0, rCorrection);
    PlacePiece(corner, max.x, max.z, 90, rCorrection);
    PlacePiece(corner, max.x, min.z, 180, rCorrection);
    // Edges fill the whole steps between the corners: from -4 to 4 they stand at -3 to 3, seven
    // per side. A side of length 1 or less has corners only.
    if (max.x > min.x + 1)
        for (float x = min.x + 1; x < max.x; x += 1) {
            PlacePiece(edge, x, min.z, 180, rCorrection);
            PlacePiece(edge, x, max.z, 0, rCorrection);
        }
    if (max.z > min.z + 1)
        for (float z = min.z + 1; z < max.z; z += 1) {
            PlacePiece(edge, min.x, z, -90, rCorrection);
            PlacePiece(edge, max.x, z, 90, rCorrection);
        }
}

void MainConstructionBuilder::PlacePiece(platform::Template* piece, float x, float z, float yaw,
                                         const platform::Quaternion& rCorrection) {
    if (!piece) return;
    const Vector3 position = transform()->position() + Vector3(x, 0, z);
    // The correction turns the piece first and the yaw then turns the result about the vertical
    // axis; swapping the factors would tilt the sides differently.
    platform::Instantiate(piece, position, platform::Euler(0, yaw, 0) * rCorrection, transform());
}

void MainConstructionBuilder::Awake() {
    InGameContext::Enter<IMainConstruction>(this);
}

void MainConstructionBuilder::OnDestroy() {
    // Pairs with Enter in Awake, so the context does not keep a pointer to a destroyed builder.
    InGameContext::Leave<IMainConstruction>(this);
    if (pattern) pattern->OnDestroy();
}
