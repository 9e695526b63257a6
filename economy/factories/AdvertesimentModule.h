#pragma once
#include "economy/factories/AdvertisementModuleConfig.h"
#include "frame/states/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/UiRect.h"
#include "ui/widgets/IAdvertisementBonus.h"

#include <string>

class FactoryUpgradeUIElement;
class LandscapeZoneConfig;
namespace platform {
class Transform;
class Material;
}  // namespace platform

// A factory's production bonus, bought with a rewarded advertisement while the player walks near the factory.
// Stored under its preference key until the level is finished; never counted down.
class AdvertesimentModule : public IAdvertisementBonus {
public:
    // A null config loads "Configs/AdvertisementModuleConfig".
    AdvertesimentModule(AdvertisementModuleConfig* config, platform::Transform* target, platform::Transform* center,
                        const std::string& prefsName);
    ~AdvertesimentModule();
    AdvertesimentModule(const AdvertesimentModule&) = delete;
    AdvertesimentModule& operator=(const AdvertesimentModule&) = delete;

    platform::Event<> OnUsed;

    // Puts the offer's widget over the center on the level's widget layer, once; nothing without a layer.
    void ShowOffer(platform::Transform* center, LandscapeZoneConfig* landscapeZone);

    bool BonusActive() const override { return timeToDeactivate > 0; }
    // The bonus period while the bonus is on, else the given one.
    float CalculateProductionTime(float defaultValue) const { return BonusActive() ? productionTime : defaultValue; }
    // Tests the target's position every DistanceCheckDelay seconds and shows or hides the offer.
    void CustomUpdate(float deltaTime);
    bool InRect(float x, float z) const;
    // Grants and stores the bonus after a watched advertisement.
    void ApplyAdvertisement() override;
    // Switches the bonus on without storing it (the several-factories boost) and hides the offer.
    void Deactivate();
    void Disable() { isEnabled = false; }
    // Drops the game-state subscription and the offer widget.
    void Release();

    void InGameControllerOnOnChangeInGameState(GameState state);

    platform::Transform* Target() const { return target.Get(); }
    void SetTarget(platform::Transform* value) { target = value; }
    const platform::UiRect& MiddleRect() const { return middleRect; }
    void SetMiddleRect(const platform::UiRect& value) { middleRect = value; }
    const std::string& PrefsName() const { return prefsName; }
    void SetPrefsName(const std::string& value) { prefsName = value; }
    platform::Material* ConfigMaterial() const { return config ? config->DefaultMaterial : nullptr; }
    AdvertisementModuleConfig* Config() const { return config; }
    FactoryUpgradeUIElement* UiInfoElement() const { return uiInfoElement.Get(); }
    float TimeToDeactivate() const { return timeToDeactivate; }
    bool InfoShowed() const { return infoShowed; }

private:
    float nextDistanceCheckTime = 0;
    platform::Ref<FactoryUpgradeUIElement> uiInfoElement;
    AdvertisementModuleConfig* config = nullptr;
    platform::Ref<platform::Transform> target;
    platform::UiRect middleRect;
    std::string prefsName;
    float timeToDeactivate = 0;
    bool infoShowed = false;
    float productionTime = 2;
    bool isEnabled = true;
    platform::Subscription gameStateSubscription;
};
