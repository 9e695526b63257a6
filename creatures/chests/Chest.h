#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class ChestConfig;
class DropItemController;
class SoundEventConfig;
class VibrationEventConfig;

// A box that opens when the player touches it: it bounces, lifts its lid, scatters its contents around it and
// shrinks away.
class Chest : public platform::Component {
public:
    // The length of the opening, from the touch to the chest's end.
    static constexpr float OPENING_SECONDS = 3.1f;

    float dropRadius = 2;
    platform::Ref<platform::Transform> topTransform;
    SoundEventConfig* chestOpening = nullptr;
    SoundEventConfig* chestDropping = nullptr;
    VibrationEventConfig* openingVibtation = nullptr;
    bool SpawnLootStacks = true;
    bool SpawnRewardItems = true;
    // The kind, set by whoever makes the chest.
    ::ChestConfig* ChestConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        v("dropRadius", dropRadius);
        v("topTransform", topTransform);
        v("chestOpening", chestOpening);
        v("chestDropping", chestDropping);
        v("openingVibtation", openingVibtation);
    }

    platform::Event<Chest*> OnOpened;
    // Raised once per inventory item taken from what the chest dropped.
    platform::Event<Chest*> OnRewardTaken;

    bool IsOpened() const { return isOpened; }

    void Awake() override;
    void OnTriggerEnter(platform::Collider* other) override;
    // Once per chest.
    void OpenChest();

private:
    void SpawnItems();

    bool isOpened = false;
    platform::Ref<DropItemController> dropItemController;
};
