/*
 * Checks which sound and which vibration each character operation triggers. Calls go either
 * straight to CharacterSoundsController or as messages to the model, the way animation events
 * arrive; the results are read from the receiver's active sound and the vibration controller's
 * last played event. The fixture uses the authored player and assets, while the last test builds
 * bare objects to show how a receiver is found. Both read-outs keep their value between calls, so
 * the table test resets or remembers them before each case.
 */
#include "economy/things/ThingConfig.h"
#include "frame/Game.h"
#include "frame/GameFixture.h"
#include "frame/PlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "player/units/CharacterAnimationSoundsHelper.h"
#include "player/units/CharacterSoundsController.h"
#include "ui/haptics/SmartVibroController.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"

#include <functional>

namespace {

using platform::Resources;

// The player from its authored template, with the game's services and vibration on.
class CharacterSoundsTest : public GameFixture {
protected:
    // The services must be up before the settings are touched and the player is created. The
    // assertions leave SetUp early, so a missing part is not dereferenced further down.
    void SetUp() override {
        GameFixture::SetUp();
        InitGameOnAuthoredResources();
        Game::PlayerData()->GameSettings.isVibroEnabled.SetValue(true);
        player = platform::Instantiate(Resources::LoadTemplate("templates/Player"));
        ASSERT_TRUE(player);
        sounds = player->GetComponent<CharacterSoundsController>();
        receiver = player->GetComponent<SoundEventReceiver>();
        ASSERT_TRUE(sounds && receiver);
        model = player->transform()->Find("Model")->gameObject();
    }
    // The authored asset of that path; none for "none".
    template <class T>
    static T* Authored(const std::string& path) {
        // Null for "none" lets one comparison cover both a given sound and silence, since an idle
        // receiver has no active sound.
        return path == "none" ? nullptr : Resources::Load<T>(path);
    }
    // The vibration controller keeps an event locked for a while; a second of real time ends every lock.
    void WaitOutLocks() { engine.Step(1.0); }

    platform::GameObject* player = nullptr;
    platform::GameObject* model = nullptr;
    CharacterSoundsController* sounds = nullptr;
    SoundEventReceiver* receiver = nullptr;
};

// One table runs through all operations, so the order of the cases matters only for the vibration
// that is left standing from the case before.
TEST_F(CharacterSoundsTest, EachOperationPlaysItsAuthoredSoundAndPassesItsVibrationEventToTheVibroController) {
    auto* stone = Resources::Load<ThingConfig>("Things/Stone");
    auto* wood = Resources::Load<ThingConfig>("Things/Wood");
    ASSERT_TRUE(stone && wood);
    struct Case {
        const char* what;
        std::function<void()> play;
        std::string sound;
        std::string vibration;  // "none": the last vibration stays what it was
    };
    // The last two cases send messages to the model object and must end in the same sound and
    // vibration as the direct calls.
    const Case cases[] = {
        {"footsteps", [&] { sounds->PlayFootSteps(); }, "Sounds/FootSteps", "none"},
        {"swing", [&] { sounds->PlayItemSwing(); }, "Sounds/ItemSwing", "Vibrations/Swing"},
        {"pick", [&] { sounds->PlayPickItem(); }, "Sounds/PickItem", "none"},
        {"pick vibration", [&] { sounds->PlayVibroPickItem(); }, "none", "Vibrations/PickItem"},
        {"drop", [&] { sounds->PlayDropItem(); }, "Sounds/DropItem", "Vibrations/DropItem"},
        {"trash", [&] { sounds->PlayDropToTrash(); }, "Sounds/DropToTrash", "Vibrations/ToTrash"},
        {"stone hit", [&] { sounds->PlayBrickConfig(stone->MiningSound()); }, "Sounds/StoneHit", "none"},
        {"wood hit", [&] { sounds->PlayBrickConfig(wood->MiningSound()); }, "Sounds/WoodHit", "none"},
        {"no hit sound", [&] { sounds->PlayBrickConfig(nullptr); }, "none", "none"},
        {"step event", [&] { model->SendMessage("PlayFootSteps"); }, "Sounds/FootSteps", "none"},
        {"swing event", [&] { model->SendMessage("PlayItemSwing"); }, "Sounds/ItemSwing", "Vibrations/Swing"},
    };
    SmartVibroController* vibro = Game::SmartVibroController();
    for (const Case& c : cases) {
        // Without this a misspelt path would load as null and match a receiver that played
        // nothing.
        ASSERT_TRUE(c.sound == "none" || Authored<SoundEventConfig>(c.sound)) << c.sound;
        ASSERT_TRUE(c.vibration == "none" || Authored<VibrationEventConfig>(c.vibration)) << c.vibration;
        WaitOutLocks();
        // Stopped first, so a case cannot pass on the sound of the one before: "no hit sound"
        // follows the wood hit and must find the receiver empty.
        receiver->Stop(receiver->Active());
        // For a case without vibration the earlier event must survive: "pick" comes after "swing"
        // and has to leave the swing's vibration in place.
        const VibrationEventConfig* before = vibro->LastPlayed();
        c.play();
        EXPECT_EQ(receiver->Active(), Authored<SoundEventConfig>(c.sound)) << c.what;
        if (c.vibration == "none")
            EXPECT_EQ(vibro->LastPlayed(), before) << c.what;
        else
            EXPECT_EQ(vibro->LastPlayed(), Authored<VibrationEventConfig>(c.vibration)) << c.what;
    }
}

TEST_F(CharacterSoundsTest, VibrationSwitchedOffStillPlaysTheSoundAndTheVibroControllerTakesNoEvent) {
    // Switched off after the player was created, so the setting must take effect on an existing
    // player.
    Game::PlayerData()->GameSettings.isVibroEnabled.SetValue(false);
    sounds->PlayDropToTrash();
    EXPECT_EQ(receiver->Active(), Authored<SoundEventConfig>("Sounds/DropToTrash"));
    // Nothing has vibrated earlier in this test, so null means the event was not taken.
    EXPECT_EQ(Game::SmartVibroController()->LastPlayed(), nullptr);
}

TEST_F(CharacterSoundsTest, ModelWithoutSoundsStaysSilentOnItsEvents) {
    auto* bare = platform::GameObject::Create("BareModel");
    // The helper is alone here, with no sounds controller on its object.
    bare->AddComponent<CharacterAnimationSoundsHelper>();
    platform::LogCapture logs;
    // True means that the helper did receive the message; it just has nothing to play.
    EXPECT_TRUE(bare->SendMessage("PlayFootSteps"));
    EXPECT_TRUE(bare->SendMessage("PlayItemSwing"));
    EXPECT_EQ(logs.Count(platform::LogLevel::Error), 0);
    // The fixture's player exists beside the bare model and must not sound in its place.
    EXPECT_EQ(receiver->Active(), nullptr);
    EXPECT_EQ(Game::SmartVibroController()->LastPlayed(), nullptr);
}

TEST(CharacterSoundsReceiverTest, WithoutAnAuthoredReceiverTheOneOnTheObjectIsUsed) {
    platform::Engine engine;
    SoundEventConfig step;
    auto* go = platform::GameObject::Create("Walker");
    auto* receiver = go->AddComponent<SoundEventReceiver>();
    auto* sounds = go->AddComponent<CharacterSoundsController>();
    // soundsReceiver is left unset, so playing has to find the receiver on the same object.
    sounds->footStepsConfig = &step;
    sounds->PlayFootSteps();
    EXPECT_EQ(receiver->Active(), &step);

    auto* silent = platform::GameObject::Create("Silent")->AddComponent<CharacterSoundsController>();
    silent->footStepsConfig = &step;
    silent->PlayFootSteps();  // no receiver anywhere: nothing, and no crash
    EXPECT_FALSE(silent->soundsReceiver);
}

}  // namespace
