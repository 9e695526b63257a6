/*
 * Runs a chest's opening as one tween sequence, started by the player's touch or by a direct call
 * to OpenChest. Listeners of OnOpened hear of it before the sequence is built, the contents appear
 * in a callback halfway through, and the last callback destroys the object. SpawnItems takes the
 * contents from ChestConfig, which has to be set before that callback runs; without it nothing
 * drops.
 */
#include "creatures/chests/Chest.h"

#include "creatures/chests/ChestConfig.h"
#include "economy/drops/DropItemController.h"
#include "economy/things/ThingConfig.h"
#include "frame/Game.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "player/units/UserUnit.h"
#include "ui/haptics/SmartVibroController.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"

BLOCKYARD_REGISTER(Chest);

namespace {

// The punch plays twice, so the sequence lasts 1 + 0.5 + 1 + 0.4 + 0.2 = 3.1 seconds.
// Chest::OPENING_SECONDS states the same sum and must change along with these.
constexpr float PUNCH_SECONDS = 1;
constexpr float LID_SECONDS = 0.5f;
constexpr float WIDEN_SECONDS = 0.4f;
constexpr float CHEST_SHRINK_SECONDS = 0.2f;
const platform::Vector3 PUNCH(0.3f, 0, 0.3f);

}  // namespace

void Chest::Awake() {
    dropItemController = InGameContext::Find<DropItemController>();
}

void Chest::OnTriggerEnter(platform::Collider* other) {
    if (!isOpened && other && other->GetComponent<UserUnit>()) OpenChest();
}

void Chest::OpenChest() {
    if (isOpened) return;
    // Set before the event is raised, so a listener that calls OpenChest again, or another touch
    // during the animation, does nothing.
    isOpened = true;
    OnOpened.Raise(this);

    using platform::Tweens;
    platform::Transform* self = transform();
    platform::Sequence seq = Tweens::NewSequence();
    seq.SetTarget(self);
    seq.Append(Tweens::PunchScale(self, PUNCH, PUNCH_SECONDS, 4, 1));
    if (platform::Transform* top = topTransform.Get()) {
        const float tilt = 30 + top->localRotation().x;
        seq.Append(
            Tweens::LocalRotateTo(top, platform::Euler(tilt, 0, 0), LID_SECONDS).SetEase(platform::Ease::Linear));
    } else {
        // A chest without a lid waits as long as the lid would turn, so the contents drop at the
        // same moment.
        seq.AppendInterval(LID_SECONDS);
    }
    // Runs 1.5 seconds in, after the first punch and the lid.
    seq.AppendCallback([this] {
        SpawnItems();
        if (SoundEventReceiver* receiver = Game::GlobalSoundEventReceiver()) receiver->Play(chestDropping);
    });
    seq.Append(Tweens::PunchScale(self, PUNCH, PUNCH_SECONDS, 4, 1));
    seq.Append(Tweens::ScaleTo(self, platform::Vector3(1.4f, 1, 1.4f), WIDEN_SECONDS).SetEase(platform::Ease::Linear));
    seq.Append(Tweens::ScaleTo(self, 0.001f, CHEST_SHRINK_SECONDS).SetEase(platform::Ease::Linear));
    platform::GameObject* object = gameObject();
    seq.AppendCallback([object] { platform::Destroy(object); });

    if (SoundEventReceiver* receiver = Game::GlobalSoundEventReceiver()) receiver->Play(chestOpening);
    if (::SmartVibroController* vibro = Game::SmartVibroController()) vibro->Play(openingVibtation);
}

void Chest::SpawnItems() {
    if (!ChestConfig) return;
    const platform::Vector3 at = transform()->position();
    if (SpawnLootStacks) {
        // Looks again in case the controller wasn't there yet at Awake or is gone since.
        if (!dropItemController) dropItemController = InGameContext::Find<DropItemController>();
        DropItemController* drops = dropItemController.Get();
        for (const ChestConfig::LootStack& stack : ChestConfig->LootStacks) {
            if (!stack.ThingConfig) continue;
            for (int i = 0; i < stack.ThingsCount; ++i) {
                const float rx = platform::Random::Range(-1.0f, 1.0f);
                const float rz = platform::Random::Range(-1.0f, 1.0f);
                ThingPtr thing = stack.ThingConfig->CrateOne(at + platform::Vector3(0, 1, 0),
                                                             platform::Quaternion(1, 0, 0, 0), platform::Vector3(1));
                // Each thing gets its own landing point in a square around the chest: with
                // dropRadius 2, rx = 0.5 and rz = -1 give an offset of (1, 0.5, -2).
                const platform::Vector3 target = at + platform::Vector3(rx * dropRadius, 0.5f, rz * dropRadius);
                if (drops) drops->AddItem(thing, target, platform::Random::Range(0.4f, 0.7f));
            }
        }
    }
    // SpawnRewardItems: the inventory items of the kind drop here once the inventory exists.
}
