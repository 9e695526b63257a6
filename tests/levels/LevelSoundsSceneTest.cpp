/*
 * Plays the level at index 0 until a mining clip is heard on the player's hit channel, for at most
 * 1500 steps, noting on the way whether a footstep sounded, then checks which mixer group that
 * channel feeds.
 */
#include "LevelRoad.h"
#include "platform/audio/AudioSource.h"
#include "ui/sound/SoundChannelConfig.h"
#include "ui/sound/SoundEventReceiver.h"

#include <set>
#include <string>

namespace {

using LevelSoundsSceneTest = LevelRoad;

// The first level as authored: walking sounds the steps on the player's own receiver, and each hit on a block
// plays a mining clip on the receiver's hit channel, through the game's sound-effect group.
TEST_F(LevelSoundsSceneTest, PlayerMiningPlaysTheMiningClip) {
    ASSERT_TRUE(StartGameAt(0));
    auto* receiver = Player()->GetComponent<SoundEventReceiver>();
    ASSERT_NE(receiver, nullptr);
    auto* hits = platform::Resources::Load<SoundChannelConfig>("Sounds/Channels/MiningHits");
    ASSERT_NE(hits, nullptr);
    const std::set<std::string> miningClips = {"audio/mining_hit_01", "audio/mining_hit_02", "audio/mining_hit_03"};
    // Looks the channel up afresh on each call; a missing channel, source or clip counts as not
    // playing yet, so it can be polled before the first hit.
    auto playingHit = [&] {
        SoundEventReceiver::ChannelController* channel = receiver->Channel(hits);
        platform::AudioSource* source = channel ? channel->AudioSource() : nullptr;
        if (!source || !source->clip() || !source->isClipPlaying()) return false;
        for (const std::string& name : miningClips)
            if (source->clip() == platform::AudioClip::Load(name)) return true;
        return false;
    };
    bool stepped = false;
    bool hit = false;
    for (int i = 0; i < 1500 && !hit; ++i) {
        ASSERT_TRUE(PlayStep());
        // Latched, since a footstep heard in one step need not still be listed when the hit ends
        // the loop.
        for (const auto& shot : receiver->defaultChannelAudioSource->oneShots())
            stepped = stepped || shot.clip->path().find("step_0") != std::string::npos;
        hit = playingHit();
    }
    EXPECT_TRUE(stepped) << "walking plays the footsteps";
    ASSERT_TRUE(hit) << "mining plays a hit on the player's hit channel";
    // Needs no null checks: the hit just asserted was found through this same channel and source.
    auto* sfx = receiver->Channel(hits)->AudioSource()->outputAudioMixerGroup();
    ASSERT_NE(sfx, nullptr);
    EXPECT_EQ(sfx, platform::Resources::Load<platform::AudioMixerGroup>("audio/GameMixer/Sfx"));
}

}  // namespace
