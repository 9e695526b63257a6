/*
 * Presents a structure as a yes-or-no goal: quest progress stays 0 until isBuilt turns true and is
 * 1 from then on. Other code sees it through IBuildableConstruction, reading state by getters and
 * following changes through the two events it hands out. The public fields are authored data
 * passed through Fields, while the lock, the hidden flag and the built flag are run state and stay
 * out of that list.
 */
#pragma once
#include "economy/constructions/IBuildableConstruction.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "ui/sound/SoundEventConfig.h"

#include <vector>

class ThingsPattern;
class UiThingsPatternInfo;
namespace platform {
class GameObject;
}

// A structure built by filling one pattern: 0.5 s after the pattern is full the site vanishes and the finished
// structure is switched on in its place.
class BuildableConstruction : public platform::Component, public IBuildableConstruction {
public:
    platform::Ref<ThingsPattern> thingsPattern;
    bool builtByDefault = false;
    std::vector<platform::Ref<platform::GameObject>> forActivation;
    std::vector<platform::Ref<platform::GameObject>> forDeactivation;
    SoundEventConfig* buildedConfig = nullptr;
    platform::Ref<platform::GameObject> lockSprite;
    std::vector<platform::Ref<platform::GameObject>> hidableObjects;

    // The visitor gets each member by non-const reference with its name, so it may write the
    // member as well as read it.
    template <class V>
    void Fields(V& v) {
        v("thingsPattern", thingsPattern);
        v("builtByDefault", builtByDefault);
        v("forActivation", forActivation);
        v("forDeactivation", forDeactivation);
        v("buildedConfig", buildedConfig);
        v("lockSprite", lockSprite);
        v("hidableObjects", hidableObjects);
    }

    void Awake() override;
    void Start() override;

    bool IsCompleted() const override;
    bool IsBuilt() const override { return isBuilt; }
    bool BuiltByDefault() const override { return builtByDefault; }
    // Returned by reference, so a listener subscribes to this component's own event and not to a
    // copy.
    platform::Event<>& OnBuilt() override { return onBuilt; }
    platform::Event<ThingConfig*>& OnThingPlaced() override { return onThingPlaced; }
    ThingCounts RemainsToBringThingCount() const override;
    ThingCounts TotalThingCount() const override;
    TokenBool& IsLocked() override { return isLocked; }
    bool IsHideaded() const override { return isHideaded; }
    void SetIsHideaded(bool value) override;
    // Paired with a current value of 0 or 1, so current / goal is 0/1 = 0 before building and 1/1
    // = 1 after. IceWall divides by this goal, so it must not be zero.
    int QuestDestinationValue() const override { return 1; }
    int QuestCurrentValue() const override { return isBuilt ? 1 : 0; }

    // Turns built: the site goes, the structure comes, listeners are told.
    void Activate(bool playSound);

private:
    platform::Routine SetUp();
    platform::Routine Build();
    void OnLockChanged(bool locked);
    void UpdateLockHideVisual();
    void UpdatePatternVisibility();

    platform::Ref<UiThingsPatternInfo> uiThingsPatternInfo;
    bool isHideaded = false;
    float delayToSound = 0;
    bool isBuilt = false;
    platform::Event<> onBuilt;
    platform::Event<ThingConfig*> onThingPlaced;
    // Combined with OR from a start of false: one true token is enough to lock, whatever the
    // others say.
    TokenBool isLocked{false, TokenBool::ResultCalculationType::OR};
    platform::Subscription placedSubscription, lockSubscription;
};
