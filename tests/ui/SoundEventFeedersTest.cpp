/*
 * Tests the components that turn something happening in the game into a sound event: a button
 * click, a call passed on by a child object and a particle system that starts or stops emitting.
 * Each one hands a SoundEventConfig to a receiver, and the tests look at the receiver or its audio
 * source to see whether the sound arrived. Configs are local objects passed by address, and the
 * same address later asks whether the event is playing or stops it.
 */
#include "frame/Game.h"
#include "frame/GameFixture.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "ui/sound/ButtonSimpleSound.h"
#include "ui/sound/ParticleEmisionSound.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"
#include "ui/sound/TransitSoundEventReceiver.h"

namespace {

using platform::AudioClip;
using platform::GameObject;

// The game's services on its authored resources, and events made in code from the game's clips.
class SoundEventFeedersTest : public GameFixture {
protected:
    // The authored resources are needed for the game's own two receivers, the mixer groups and the
    // audio clips.
    void SetUp() override {
        GameFixture::SetUp();
        InitGameOnAuthoredResources();
    }
    // Adds a clip set that loops. Such an event goes on until something stops it, so a later
    // IsPlay of false means a real stop and not a clip that ran out.
    static void Looping(SoundEventConfig& e, const char* clip) {
        e.ClipSets.push_back(
            {ClipSetPlayType::Default, ClipSetOrderType::Loop, 1, ClipSelectionType::Random, {AudioClip::Load(clip)}});
    }
};

// The game has one receiver for the interface and one for the world, and both send to the same
// mixer group. The group alone therefore cannot tell where a click went, so the test looks at the
// one-shots of both sources.
TEST_F(SoundEventFeedersTest, ButtonClickPlaysOnTheInterfaceReceiverThroughTheSfxGroup) {
    SoundEventReceiver* ui = Game::UiSoundEventReceiver();
    SoundEventReceiver* world = Game::GlobalSoundEventReceiver();
    ASSERT_TRUE(ui && world && ui != world);
    auto* sfx = platform::Resources::Load<platform::AudioMixerGroup>("audio/GameMixer/Sfx");
    ASSERT_NE(sfx, nullptr);
    EXPECT_EQ(ui->defaultChannelAudioSource->outputAudioMixerGroup(), sfx);
    EXPECT_EQ(world->defaultChannelAudioSource->outputAudioMixerGroup(), sfx);

    SoundEventConfig click;
    click.ClipSets.push_back({ClipSetPlayType::OneShot,
                              ClipSetOrderType::Start,
                              1,
                              ClipSelectionType::Random,
                              {AudioClip::Load("audio/button_click")}});
    auto* go = GameObject::Create("Button");
    auto* button = go->AddComponent<platform::Button>();
    go->AddComponent<ButtonSimpleSound>()->onClickSoundEvent = &click;
    // The button's sound component gets a frame to start up before the click, with its event
    // already assigned.
    engine.Step(0.02);
    button->Click();
    ASSERT_EQ(ui->defaultChannelAudioSource->oneShots().size(), 1u);
    EXPECT_EQ(ui->defaultChannelAudioSource->oneShots()[0].clip.Get(), AudioClip::Load("audio/button_click"));
    EXPECT_TRUE(world->defaultChannelAudioSource->oneShots().empty());
}

// The forwarding component finds its target among the objects above it, which is why the child is
// attached to its parent before the first frame.
TEST_F(SoundEventFeedersTest, TransitForwardsToTheReceiverAboveIt) {
    SoundEventConfig hum;
    Looping(hum, "audio/music_loop");
    auto* parent = GameObject::Create("Character");
    auto* receiver = parent->AddComponent<SoundEventReceiver>();
    auto* child = GameObject::Create("Model");
    child->transform()->SetParent(parent->transform());
    auto* transit = child->AddComponent<TransitSoundEventReceiver>();
    auto* lonely = GameObject::Create("Lonely")->AddComponent<TransitSoundEventReceiver>();
    engine.Step(0.02);
    EXPECT_EQ(transit->targetReceiver.Get(), receiver);
    // Play and Stop go to the child, but the state is read from the parent's receiver, so both
    // calls must have been passed on.
    transit->Play(&hum);
    EXPECT_TRUE(receiver->IsPlay(&hum));
    transit->Stop(&hum);
    EXPECT_FALSE(receiver->IsPlay(&hum));
    // The game's global receivers exist in this test as well. The lone object still keeps no
    // target, so forwarding does not fall back to them.
    lonely->Play(&hum);  // no receiver anywhere: silent
    EXPECT_FALSE(lonely->targetReceiver);
}

// The component compares the emission with its own playing flag in each frame, so switching
// emission off or on is heard after the next step, and the sound can start again after a stop.
TEST_F(SoundEventFeedersTest, ParticleSoundFollowsEmissionAndStopsWhenDisabled) {
    SoundEventConfig hum;
    Looping(hum, "audio/music_loop");
    auto* go = GameObject::Create("Smoke");
    auto* particle = go->AddComponent<platform::ParticleSystem>();
    auto* receiver = go->AddComponent<SoundEventReceiver>();
    auto* sound = go->AddComponent<ParticleEmisionSound>();
    sound->soundEventReceiver = receiver;
    sound->emittingSound = &hum;
    engine.Step(0.02);
    EXPECT_TRUE(receiver->IsPlay(&hum));
    particle->emission.enabled = false;
    engine.Step(0.02);
    EXPECT_FALSE(receiver->IsPlay(&hum));
    EXPECT_FALSE(sound->isEmittingSoundPlaying);
    particle->emission.enabled = true;
    engine.Step(0.02);
    EXPECT_TRUE(receiver->IsPlay(&hum));
    // No step follows here. A disabled component gets no further updates, so it has to stop the
    // loop and clear its flag while it is being disabled, or the hum would go on without an owner.
    sound->SetEnabled(false);
    EXPECT_FALSE(receiver->IsPlay(&hum));
    EXPECT_FALSE(sound->isEmittingSoundPlaying);
}

}  // namespace
