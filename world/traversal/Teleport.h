#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <vector>

class Building;
class EnvironmentConfig;
class LandscapeZoneConfig;
class PlayerMovement;
class SoundEventConfig;
namespace platform {
class Collider;
class GameObject;
class Template;
class Transform;
}  // namespace platform

// The teleport of a teleport building, one of a pair. A unit that may teleport and walks into its trigger arrives
// at the pair's exit, in the pair's zone. The player is moved behind a short fade, held until he is moved, and
// the scene takes the pair's look; other units are moved at once.
class Teleport : public platform::Component {
public:
    platform::Ref<Teleport> teleportTo;
    platform::Ref<platform::Transform> myOutPosition;
    platform::Template* teleportFxPref = nullptr;
    SoundEventConfig* TeleportSoundConfig = nullptr;
    EnvironmentConfig* environmentConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        v("teleportTo", teleportTo);
        v("myOutPosition", myOutPosition);
        v("teleportFxPref", teleportFxPref);
        v("TeleportSoundConfig", TeleportSoundConfig);
        v("environmentConfig", environmentConfig);
    }

    Teleport* TeleportTo() const { return teleportTo.Get(); }
    platform::Transform* OutTransform() const { return myOutPosition.Get(); }
    platform::Transform* InTransform() const;
    ::Building* Building();
    // The zone of this teleport's building, else of a zone component on its own object, else none.
    LandscapeZoneConfig* CurrentInLandscapeZone();
    // Where units sent here arrive: the out point, or 2 along world +z.
    platform::Vector3 OutPosition() const;
    // A unit on its way here behind the fade.
    bool IsSending(const platform::GameObject* unit) const;

    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(platform::Collider* other) override;

    // Moves the unit here; called on the pair of the teleport it entered.
    void Teleportation(platform::GameObject* unit);

private:
    void SendPlayer(platform::Ref<platform::GameObject> unit, platform::Ref<PlayerMovement> movement);
    void Arrive(platform::GameObject* unit, PlayerMovement* movement, bool isUserUnit);
    void TeleportUnit(PlayerMovement* playerMovement, platform::GameObject* unit, const platform::Vector3& outPos,
                      bool isUserUnit);
    void PlayTeleportEffect(const platform::Vector3& pos);
    void ReleaseSent();

    platform::Ref<::Building> building;
    bool buildingLooked = false;
    // Players behind the fade, held under this teleport's token.
    std::vector<platform::Ref<PlayerMovement>> sending;
};
