/*
 * Clones the visuals of a level's pattern under an anchor to form a miniature, and animates the
 * scale of that anchor and of the corner markers. Awake measures the middle from the pattern's
 * nodes alone, so a position is known before any piece exists. Rebuild, ShowAsPreview and
 * Deactivate raise OnChange; Hide followed by Show only replays the appearance and raises nothing.
 */
#include "worldmap/WorldMapBuilding.h"

#include "economy/constructions/ThingsPatternConfig.h"
#include "economy/things/ThingConfig.h"
#include "frame/helpers/ActionExtensions.h"
#include "frame/levels/LevelInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

BLOCKYARD_REGISTER(WorldMapBuilding);

namespace {
constexpr float SHOW_TIME = 0.4f;
constexpr float PUNCH = 0.15f;
constexpr float PUNCH_TIME = 1;
constexpr int PUNCH_VIBRATO = 5;
constexpr float CORNERS_TIME = 0.5f;

// Null for a node with no thing or no visual; such nodes neither widen the bounds nor get a piece.
platform::Template* VisualOf(const ThingsPatternConfig::Node& node) {
    return node.Thing ? node.Thing->DynamicVisualPrefab : nullptr;
}
}  // namespace

void WorldMapBuilding::Awake() {
    ThingsPatternConfig* pattern = levelInfo ? levelInfo->MainPattern() : nullptr;
    if (!pattern) return;
    platform::Transform* anchor = Anchor();
    // The bounds start at the building's own position, so it always counts: with own x 0 and nodes
    // at x 2 and 6 the middle is 3, not 4.
    platform::Vector3 own = transform()->position();
    float minX = own.x, maxX = own.x, minZ = own.z, maxZ = own.z;
    for (const auto& node : pattern->Nodes) {
        if (!VisualOf(node)) continue;
        platform::Vector3 at = anchor->TransformPoint(node.Position);
        minX = std::min(minX, at.x);
        maxX = std::max(maxX, at.x);
        minZ = std::min(minZ, at.z);
        maxZ = std::max(maxZ, at.z);
    }
    middlePosition_ = platform::Vector3((minX + maxX) / 2, anchor->position().y, (minZ + maxZ) / 2);
}

bool WorldMapBuilding::IsExits() const {
    return levelInfo && levelInfo->MainPattern();
}

platform::Transform* WorldMapBuilding::Anchor() const {
    return itemAnchor ? itemAnchor.Get() : transform();
}

platform::Vector3 WorldMapBuilding::MiddlePosition() const {
    return middlePosition_ ? *middlePosition_ : Anchor()->position();
}

void WorldMapBuilding::Rebuild() {
    gameObject()->SetActive(true);
    platform::Transform* anchor = Anchor();
    // Clears earlier pieces so that a second call does not double the miniature; counting down
    // keeps the remaining indices valid if a child leaves at once.
    for (int i = anchor->childCount() - 1; i >= 0; --i)
        platform::Destroy(anchor->GetChild(i)->gameObject());
    if (ThingsPatternConfig* pattern = levelInfo ? levelInfo->MainPattern() : nullptr)
        for (const auto& node : pattern->Nodes) {
            platform::Template* visual = VisualOf(node);
            if (!visual) continue;
            platform::GameObject* piece = platform::Instantiate(visual, anchor);
            piece->transform()->SetLocalPosition(node.Position);
            piece->transform()->SetLocalRotation(platform::Euler(node.Rotation));
            piece->transform()->SetLocalScale(node.Scale);
        }
    ShowBuildingsCorners(false, true);
    ActionExtensions::SafeInvoke(OnChange, this);
}

// Leaves the object and its markers as they are; Classify turns the markers on right after.
void WorldMapBuilding::ShowAsPreview() {
    ActionExtensions::SafeInvoke(OnChange, this);
}

void WorldMapBuilding::Deactivate() {
    gameObject()->SetActive(false);
    ActionExtensions::SafeInvoke(OnChange, this);
}

void WorldMapBuilding::Show() {
    platform::Transform* anchor = Anchor();
    // A sequence still running would keep writing the scale; SetTarget below ties the new one to
    // the anchor so that this call can find it.
    platform::Tweens::Kill(anchor);
    anchor->SetLocalScale(platform::Vector3(0));
    platform::Tweens::NewSequence()
        .Append(platform::Tweens::ScaleTo(anchor, 1, SHOW_TIME))
        .Append(platform::Tweens::PunchScale(anchor, platform::Vector3(PUNCH), PUNCH_TIME, PUNCH_VIBRATO, 1))
        .SetTarget(anchor);
    ShowBuildingsCorners(false, false);
}

void WorldMapBuilding::Hide() {
    platform::Transform* anchor = Anchor();
    platform::Tweens::Kill(anchor);
    anchor->SetLocalScale(platform::Vector3(0));
    ShowBuildingsCorners(false, true);
}

void WorldMapBuilding::ShowBuildingsCorners(bool showValue, bool instant) {
    if (!buildingCornersRoot) return;
    for (platform::Transform* marker : buildingCornersRoot->children()) {
        // Drops a fade-out still under way, whose completion would otherwise switch off a marker
        // that was just shown.
        platform::Tweens::Kill(marker);
        if (instant) {
            marker->gameObject()->SetActive(showValue);
            if (showValue) marker->SetLocalScale(platform::Vector3(1));
        } else if (showValue) {
            marker->SetLocalScale(platform::Vector3(0));
            marker->gameObject()->SetActive(true);
            platform::Tweens::ScaleTo(marker, 1, CORNERS_TIME);
        } else {
            // The marker may be destroyed before the tween ends, so the callback holds a reference
            // it can test.
            platform::Ref<platform::Transform> hidden = marker;
            platform::Tweens::ScaleTo(marker, 0, CORNERS_TIME).OnComplete([hidden] {
                if (hidden) hidden->gameObject()->SetActive(false);
            });
        }
    }
}
