#pragma once
#include "frame/states/IMainConstruction.h"
#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class ThingsPattern;
class ThingsPatternConfig;
namespace platform {
class BoxCollider;
class NavMeshObstacle;
class TargetGroup;
class Template;
}  // namespace platform

// Fits the level's main construction to the layout it is given: places the pattern, sizes the blocking and
// delivery volumes, points the counter widget at the site's front edge, adds a camera target and lays a border
// and an outer ring of stand pieces around the site.
class MainConstructionBuilder : public platform::Component, public IMainConstruction {
public:
    void Awake() override;
    platform::Ref<ThingsPattern> pattern;
    platform::Template* cornerPrefab = nullptr;
    platform::Template* edgePrefab = nullptr;
    platform::Template* standPrefab = nullptr;
    bool fitToRightCorner = false;
    platform::Ref<platform::BoxCollider> collider;
    float trigerBorderSize = 1;
    platform::Ref<platform::TargetGroup> targetGroup;
    float additionalZoom = 1;
    platform::Ref<platform::NavMeshObstacle> navMeshObstacle;
    platform::Bounds PatternBounds;
    platform::Bounds AlignedBounds;
    platform::Bounds ExtendedBounds;

    template <class V>
    void Fields(V& v) {
        v("pattern", pattern);
        v("cornerPrefab", cornerPrefab);
        v("edgePrefab", edgePrefab);
        v("standPrefab", standPrefab);
        v("fitToRightCorner", fitToRightCorner);
        v("collider", collider);
        v("trigerBorderSize", trigerBorderSize);
        v("targetGroup", targetGroup);
        v("additionalZoom", additionalZoom);
    }

    ThingsPattern* Pattern() const { return pattern.Get(); }
    platform::TargetGroup* CameraTargetGroup() const override { return targetGroup.Get(); }
    bool IsPatternFilled() const override;
    platform::GameObject* PatternObject() const override;

    // Gives the pattern the layout (which rebuilds it empty) and fits the site to it.
    void SetPattern(ThingsPatternConfig* newConfig) override;
    void MarkPatternAsMainConstruction() override;
    void Init();
    platform::Bounds AlignBounds(const platform::Bounds& box) const;
    void UpdateCamera(const platform::Bounds& box);
    void UpdateForBounds(const platform::Bounds& box);
    void CreateBorders(const platform::Bounds& box);
    void FillRectangle(const platform::Vector3& min, const platform::Vector3& max, platform::Template* corner,
                       platform::Template* edge, const platform::Quaternion& rCorrection);

    void OnDestroy() override;

private:
    void PlacePiece(platform::Template* piece, float x, float z, float yaw, const platform::Quaternion& rCorrection);
};
