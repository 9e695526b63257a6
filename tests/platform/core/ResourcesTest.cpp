#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

#include <memory>

using namespace platform;

namespace {

// How an asset leaves the cache that handed it out.
enum class Freeing { EngineEnded, LoadedBeforeTheEngine, CacheCleared, ReplacedUnderItsName };

struct FreeingCase {
    const char* name;
    Freeing how;
};

Template* AddTemplate() {
    auto t = std::make_unique<Template>();
    t->root = Json::parse(R"({"name": "Freed"})");
    Resources::Add("Tests/Freed", std::move(t));
    return Resources::Load<Template>("Tests/Freed");
}

class FreedAssetDeathTest : public testing::TestWithParam<FreeingCase> {
protected:
    void SetUp() override {
#ifdef NDEBUG
        GTEST_SKIP() << "release builds don't check";
#endif
    }
    std::unique_ptr<Engine> engine;
};

// A template kept past its cache aborts the debug build with its name when it is instantiated, instead of building
// from freed memory.
TEST_P(FreedAssetDeathTest, InstantiatingItAbortsWithItsName) {
    Template* stale = nullptr;
    switch (GetParam().how) {
        case Freeing::EngineEnded: {
            Engine first;
            stale = AddTemplate();
            break;
        }
        case Freeing::LoadedBeforeTheEngine:
            stale = AddTemplate();
            break;
        case Freeing::CacheCleared:
            engine = std::make_unique<Engine>();
            stale = AddTemplate();
            Resources::ClearCache();
            break;
        case Freeing::ReplacedUnderItsName:
            engine = std::make_unique<Engine>();
            stale = AddTemplate();
            EXPECT_NE(AddTemplate(), stale);
            break;
    }
    if (!engine) engine = std::make_unique<Engine>();
    ASSERT_NE(stale, nullptr);
    EXPECT_DEATH(Instantiate(stale), "Instantiate: the asset \"Tests/Freed\" is used after its run's cache freed it");
    // The same name, loaded in this run, builds.
    EXPECT_NE(Instantiate(AddTemplate()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Resources, FreedAssetDeathTest,
                         testing::Values(FreeingCase{"EngineEnded", Freeing::EngineEnded},
                                         FreeingCase{"LoadedBeforeTheEngine", Freeing::LoadedBeforeTheEngine},
                                         FreeingCase{"CacheCleared", Freeing::CacheCleared},
                                         FreeingCase{"ReplacedUnderItsName", Freeing::ReplacedUnderItsName}),
                         [](const auto& info) { return std::string(info.param.name); });

// A clip of an ended run, handed to a source of the next one, aborts the same way when set or played.
TEST(FreedClipDeathTest, SettingOrPlayingItAborts) {
#ifdef NDEBUG
    GTEST_SKIP() << "release builds don't check";
#endif
    audiotest::TempResources res;
    res.Write("audio/loop.wav", audiotest::WavBytes(0.1));
    AudioClip* stale = nullptr;
    {
        Engine first;
        stale = AudioClip::Load("audio/loop");
    }
    ASSERT_NE(stale, nullptr);
    Engine engine;
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    EXPECT_DEATH(source->SetClip(stale), "AudioSource::SetClip: the asset \"audio/loop\" is used after");
    EXPECT_DEATH(source->PlayOneShot(stale), "AudioSource::PlayOneShot: the asset \"audio/loop\" is used after");
    source->SetClip(AudioClip::Load("audio/loop"));
    EXPECT_NE(source->clip(), nullptr);
}

}  // namespace
