#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class CharacterEquipmentController;

// Fills the player's slots from the inventory when he starts, wears what he is given when it is at least as good,
// and writes the inventory whenever what he wears changes.
class PlayerEquipmentController : public platform::Component {
public:
    template <class V>
    void Fields(V&) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    CharacterEquipmentController* Equipment() const { return characterEquipment.Get(); }
    // The level's player's equipment; null without a player.
    static CharacterEquipmentController* OfPlayer();

private:
    platform::Routine SaveNextFrame();

    platform::Ref<CharacterEquipmentController> characterEquipment;
    platform::Subscription equipped, upgraded, itemAdded;
};
