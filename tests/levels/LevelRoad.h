#pragma once
#include "Autopilot.h"
#include "app/ParticleEffects.h"
#include "economy/BackPackController.h"
#include "economy/ThingConfig.h"
#include "economy/ThingsPattern.h"
#include "frame/GameFixture.h"
#include "frame/helpers/ObjectsPoolHelper.h"
#include "frame/kit/TovikApp.h"
#include "frame/states/InGameController.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "player/units/UserUnit.h"
#include "world/MiningZoneSolid.h"

#include <limits>
#include <string>
#include <vector>

// The game started from its start-up scene at a chosen level, and a player who plays it: walks to a zone that
// has a kind the main construction still needs, mines until the backpack holds what is needed or is full,
// carries it to the site and stands there while it is delivered.
class LevelRoad : public GameFixture {
protected:
    static constexpr double DT = 0.04;

    void SetUp() override {
        GameFixture::SetUp();
        UseGameResources();
        platform::UiSystem::Get().SetScreenSizeSource([] { return platform::Vector2(1080, 1920); });
        InstallParticleEffects();  // as the game's start-up does, so pooled hit effects go back to their pool
    }
    void TearDown() override {
        ObjectsPoolHelper::SetParticleLookup(nullptr);
        platform::Input::Reset();
        platform::UiSystem::Get().SetScreenSizeSource(nullptr);
        GameFixture::TearDown();
    }

    // A finger down and up on the named button among the object's children.
    static void Tap(platform::Component* within, const std::string& button) {
        for (auto* t : within->gameObject()->GetComponentsInChildren<platform::Transform>(true))
            if (t->gameObject()->Name() == button)
                if (auto* rect = t->gameObject()->GetComponent<platform::RectTransform>()) {
                    const platform::Vector2 at = rect->ScreenRect().center();
                    platform::UiSystem::Get().QueuePointer(0, platform::PointerPhase::Down, at);
                    platform::UiSystem::Get().QueuePointer(0, platform::PointerPhase::Up, at);
                }
    }

    // Stores the level index as an earlier run would have, starts the game and waits until the level plays.
    bool StartGameAt(int levelIndex) {
        platform::Prefs::SetInt("PP_CLDNX", levelIndex);
        platform::Prefs::SetInt("BMS_CLDKN", 1);
        platform::Prefs::Save();
        return StartGame();
    }
    bool StartGame() {
        TovikApp::init();
        Game::Init();
        engine.GetOrAddSystem<platform::InputSystem>();
        engine.Scenes().LoadScene("Init");
        return StepUntil(InGame, 1000);
    }

    static InGameController* Level() { return platform::Scene::FindObjectOfType<InGameController>(); }
    static bool InGame() { return Level() && Level()->GameState() == GameState::InGame; }
    static UserUnit* Player() { return platform::Scene::FindObjectOfType<UserUnit>(); }
    static BackPackController* Backpack() {
        auto* player = Player();
        return player ? player->GetComponent<BackPackController>() : nullptr;
    }
    static ThingsPattern* Site() {
        for (auto* pattern : platform::Scene::FindObjectsOfType<ThingsPattern>())
            if (pattern->IsMainConstruction) return pattern;
        return nullptr;
    }
    static platform::Vector3 PlayerPosition() { return Player()->transform()->position(); }

    static int Remaining(ThingsPattern* site, const ThingConfig* kind) {
        const int* count = site->RemainsToBringThingCount().Find(kind);
        return count ? *count : 0;
    }
    // The first kind the site still needs more of than the backpack holds.
    static const ThingConfig* ShortKind(ThingsPattern* site, BackPackController* backpack) {
        for (auto& [kind, count] : site->RemainsToBringThingCount())
            if (count > backpack->CountOfThings(kind)) return kind;
        return nullptr;
    }
    // The standing block of the kind nearest to the player, over every zone.
    static bool NearestBlock(const ThingConfig* kind, platform::Vector3& out) {
        float best = std::numeric_limits<float>::max();
        for (auto* zone : platform::Scene::FindObjectsOfType<MiningZoneSolid>())
            for (const auto& layer : zone->Blocks())
                for (const auto& block : layer) {
                    if (!block.Thing || block.Thing->Config() != kind) continue;
                    const platform::Vector3 d = block.Position - PlayerPosition();
                    const float distance = d.x * d.x + d.z * d.z;
                    if (distance < best) best = distance, out = block.Position;
                }
        return best < std::numeric_limits<float>::max();
    }

    // Plays one step toward building the site; false once there is nothing left to do.
    bool PlayStep() {
        ThingsPattern* site = Site();
        BackPackController* backpack = Backpack();
        if (!site || !backpack || site->IsCompleted()) return false;
        const ThingConfig* shortKind = backpack->IsFull() ? nullptr : ShortKind(site, backpack);
        const bool delivering = delivering_ && backpack->ContainsAnyThing(site->RemainsToBringThingTypes());
        platform::Vector3 block;
        if (!delivering && shortKind && NearestBlock(shortKind, block)) {
            delivering_ = false;
            pilot.Steer(PlayerPosition(), block, 1.1f);  // mining reaches blocks beside the player
        } else {
            delivering_ = true;
            if (pilot.Steer(PlayerPosition(), site->transform()->position(), 1.5f)) pilot.Release();
            if (!backpack->ContainsAnyThing(site->RemainsToBringThingTypes())) delivering_ = false;
        }
        engine.Step(DT);
        return true;
    }
    // Plays until the site is complete; false when it is not within the game time given.
    bool BuildSite(double seconds) {
        for (double t = 0; t < seconds; t += DT)
            if (!PlayStep()) return Site() && Site()->IsCompleted();
        return Site() && Site()->IsCompleted();
    }

    Autopilot pilot;
    bool delivering_ = false;
};
