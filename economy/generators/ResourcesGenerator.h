#pragma once
#include "economy/things/CarrierList.h"
#include "economy/things/SavedThingPile.h"
#include "economy/things/Thing.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "ui/widgets/IResourceGenerator.h"

#include <memory>
#include <string>
#include <vector>

class ResourceGeneratorUIElement;
namespace platform {
class Template;
}

// Hands out things of one kind for watched rewarded advertisements: a grant of itemPerAsk things lands on its pile
// in bursts, a cool-down follows, and carriers in the pick-up trigger take one thing per step each. The count
// survives in the generator record, shared by generators of one kind.
class ResourcesGenerator : public SavedThingPile, public IResourceGenerator {
public:
    static constexpr int BURST_SIZE = 9;
    static constexpr float BURST_DELAY = 0.45f;
    static constexpr float EXAMPLE_POP_TIME = 0.33f;
    static constexpr const char* SAVE_PREFIX = "RGn_";
    static constexpr const char* OFFER_ANALYTICS_NAME = "ad_rewarded_generateResources";

    int maxItemsCount = 100;
    int itemPerAsk = 50;
    platform::Vector3 itemStockSize{0.4f, 0.4f, 0.4f};
    float itemStockOffset = 0.44f;
    platform::Ref<platform::Transform> visualExampleTransform;
    ThingConfig* thingConfig = nullptr;
    float proceedDelay = 0.2f;
    platform::Template* uiPrefab = nullptr;
    platform::Ref<platform::Transform> targetTransform;
    float delayBetweenAsks = 60;
    bool ignoreRemoteData = false;
    bool usePickEvent = false;
    std::string pickEventName;

    template <class V>
    void Fields(V& v) {
        v("maxItemsCount", maxItemsCount);
        v("itemPerAsk", itemPerAsk);
        v("itemStockSize", itemStockSize);
        v("itemStockOffset", itemStockOffset);
        v("visualExampleTransform", visualExampleTransform);
        v("thingConfig", thingConfig);
        v("processingTrigger", processingTrigger);
        v("thingsRoot", thingsRoot);
        v("stuckSize", stuckSize);
        v("proceedDelay", proceedDelay);
        v("uiPrefab", uiPrefab);
        v("targetTransform", targetTransform);
        v("delayBetweenAsks", delayBetweenAsks);
        v("ignoreRemoteData", ignoreRemoteData);
        v("usePickEvent", usePickEvent);
        v("pickEventName", pickEventName);
    }

    ThingConfig* Config() const { return thingConfig; }
    const CarrierList::Entries& Takers() const { return takers.List(); }
    float NextAskTime() const { return nextAskTime; }
    bool IsFilling() const;
    ResourceGeneratorUIElement* OfferWidget() const { return uiInfoElement.Get(); }
    platform::GameObject* ExampleVisual() const { return exampleVisual.Get(); }

    // SavedThingPile
    ThingConfig* PileKind() const override { return thingConfig; }
    int Capacity() const override { return maxItemsCount; }
    std::string GetSaveName() const override;
    // Carriers take; givers are not served.
    void OnUnitEnter(OnTriggerObserver* observer, platform::Collider* other) override;
    void OnUnitExit(OnTriggerObserver* observer, platform::Collider* other) override;

    // IResourceGenerator
    int ItemsPerAsk() const override { return itemPerAsk; }
    platform::Sprite* Icon() const override;
    bool AbleAddThings() const override { return maxItemsCount >= itemPerAsk + StoredCount(); }
    // A grant after a watched advertisement; nothing when it does not fit.
    void AddThings() override;

    // One step: the cool-down shrinks by proceedDelay, then a thing out to each taker.
    void ProceedStep();
    void UpdateExampleVisual();
    void UpdateVisual();

    void Awake() override;
    void Start() override;
    void Update() override;
    // The offer area is the generator's own trigger.
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

protected:
    int SectionIndex() const override { return 4; }
    ItemsCountSaveData::Section& SectionOf(GameSaveData& data) const override;
    ThingPile::Layout PileLayout() const override;
    // A taken thing may bare the pile for the example.
    void OnPileChanged(bool added) override;

private:
    platform::Routine FillRoutine();
    void StartCoolDown();

    CarrierList takers;
    platform::Ref<ResourceGeneratorUIElement> uiInfoElement;
    platform::Ref<platform::GameObject> exampleVisual;
    platform::RoutineHandle filling;
    float nextProceedTime = 0;
    float nextAskTime = 0;
};
