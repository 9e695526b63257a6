#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/AnimationCurve.h"
#include "world/traversal/BungieVisual.h"

#include <vector>

class Building;
class BungiePart;
class LandscapeZoneConfig;
class PlayerMovement;
class RolledBungiePart;
class SoundEventConfig;
class SoundEventReceiver;
namespace platform {
class Collider;
class GameObject;
class LineRenderer;
class Template;
class Transform;
}  // namespace platform

// A ride from InZone ends in OutZone.
struct BungieLandscapeInfo {
    LandscapeZoneConfig* InZone = nullptr;
    LandscapeZoneConfig* OutZone = nullptr;
    BungieLandscapeInfo(LandscapeZoneConfig* inZone, LandscapeZoneConfig* outZone) : InZone(inZone), OutZone(outZone) {}
};

// The rope ride of a rope-ride building. A rider boarding at one end climbs to the rope, slides on a pulley to the
// far end, climbs off and lands in the far side's zone. He is held for the whole ride; a ride switched off or
// destroyed lets its riders go where they are.
class BungieController : public platform::Component {
public:
    static constexpr float IGNORE_AFTER_RELEASE = 0.5f;

    float climbOffTime = 0.5f;
    float climbMetersPerSecond = 3;
    LandscapeZoneConfig* exitZoneConfig = nullptr;
    platform::Ref<SoundEventReceiver> soundReceiver;
    SoundEventConfig* soundLoop = nullptr;
    SoundEventConfig* stopSound = nullptr;
    platform::Template* rolledPrefab = nullptr;
    std::vector<platform::Ref<RolledBungiePart>> rolledParts;
    BungieType bungieType = BungieType::Iron;
    std::vector<BungieVisual> visuals;
    platform::Ref<platform::LineRenderer> line;
    platform::AnimationCurve lineWidthCurve = platform::AnimationCurve::Constant(0, 1, 0.08f);
    platform::Ref<BungiePart> startBungie;
    platform::Ref<BungiePart> exitBungie;

    template <class V>
    void Fields(V& v) {
        v("climbOffTime", climbOffTime);
        v("climbMetersPerSecond", climbMetersPerSecond);
        v("exitZoneConfig", exitZoneConfig);
        v("soundReceiver", soundReceiver);
        v("soundLoop", soundLoop);
        v("stopSound", stopSound);
        v("rolledPrefab", rolledPrefab);
        v("rolledParts", rolledParts);
        v("bungieType", bungieType);
        v("visuals", visuals);
        v("line", line);
        v("lineWidthCurve", lineWidthCurve);
        v("startBungie", startBungie);
        v("exitBungie", exitBungie);
    }

    ::Building* Building();
    const std::vector<BungieLandscapeInfo>& Zones();
    platform::Transform* GetClosestAnchor(LandscapeZoneConfig* config);
    const BungieVisual* GetBungieVisual() const;
    RolledBungiePart* GetBungiePart();
    // A ride without both ends takes nobody.
    bool Inert() const { return inert; }
    bool IsRiding(const platform::GameObject* unit) const;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void MakeCollisionLogic(platform::Collider* other, BungiePart* activeBungie);
    void StartMove(BungiePart* part, platform::Transform* playerTransform, RolledBungiePart* activeMovingPart);
    void ProceedMoving(BungiePart* part, platform::Transform* playerTransform);

private:
    struct Rider {
        platform::Ref<platform::Transform> unit;
        platform::Ref<PlayerMovement> movement;
        platform::Ref<RolledBungiePart> pulley;
        bool held = false;
    };
    Rider* Find(const platform::Transform* unit);
    void Hold(Rider& rider, bool held);
    void EndRide(BungiePart* part, platform::Transform* rider, RolledBungiePart* pulley);
    void SetupLook();

    std::vector<Rider> riders;
    std::vector<BungieLandscapeInfo> zones;
    bool zonesBuilt = false;
    bool inert = false;
    platform::Ref<::Building> building;
    bool buildingLooked = false;
};
