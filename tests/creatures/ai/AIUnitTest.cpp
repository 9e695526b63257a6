/*
 * Runs the AI unit's sequence runner on a real level, with chains of actions built by each test in
 * place of the template's own. A spawned unit first makes its context, then chooses the first
 * sequence that is available and runs its actions one after another. The tests move the player,
 * the zone flag or the narrative stage, step the engine and read back the runner's state, sequence
 * index and current action. Assets made by the helpers are handed to the resource store, and the
 * configs refer to each other by plain pointers.
 */
#include "../../levels/LevelRoad.h"
#include "../NarrativeStageDouble.h"
#include "creatures/ai/AIStateSequenceConfig.h"
#include "creatures/ai/AIUnit.h"
#include "creatures/ai/IMonsterZone.h"
#include "creatures/ai/actions/AIActionEmptyConfig.h"
#include "creatures/ai/actions/AIActionFindTargetConfig.h"
#include "creatures/ai/actions/AIActionGoToTarget.h"
#include "creatures/ai/actions/AIActionReturnToSpawnPointConfig.h"
#include "creatures/ai/actions/AIActionWait.h"
#include "frame/states/ISceneNarrative.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <memory>

using platform::Vector3;

namespace {

// A monster zone that says whether the player is in it as a test sets it.
class ZoneDouble : public platform::Component, public IMonsterZone {
public:
    // A guard starts with the player outside, so a test has to let him in.
    bool playerIn = false;
    bool IsPlayerInZone() const override { return playerIn; }
};

// The wave zombie's template on the training ground, its sequences replaced by a test's: each enabling starts its
// runner afresh.
class AIUnitTest : public LevelRoad {
protected:
    void SetUp() override {
        LevelRoad::SetUp();
        ASSERT_TRUE(StartGame("Training"));
        Player()->transform()->SetPosition(Vector3(0, 0, -8));
    }

    template <class T>
    T* Asset(std::unique_ptr<T> asset) {
        // The plain pointer is taken before the move, because the unique_ptr is null afterwards.
        // The counter gives each asset a path of its own, so none takes the place of another.
        T* kept = asset.get();
        platform::Resources::Add("Tests/AI/" + std::to_string(++assets), std::move(asset));
        return kept;
    }
    AIActionBaseConfig* Find(float distance) {
        auto find = std::make_unique<AIActionFindTargetConfig>();
        find->maxDistance = distance;
        return Asset(std::move(find));
    }
    AIActionBaseConfig* Go(bool stopOutsideInGame = false) {
        auto go = std::make_unique<AIActionGoToTargetConfig>();
        // The walk ends this far from its target, which is why later checks expect a gap to the
        // player and not contact.
        go->destinationMaxDistance = 1.2f;
        go->stopInNoInGameNarrativeStages = stopOutsideInGame;
        return Asset(std::move(go));
    }
    AIActionBaseConfig* Wait(float seconds) {
        auto wait = std::make_unique<AIActionWaitConfig>();
        wait->waitTime = seconds;
        return Asset(std::move(wait));
    }
    AIActionBaseConfig* Empty() { return Asset(std::make_unique<AIActionEmptyConfig>()); }
    AIActionBaseConfig* Return() { return Asset(std::make_unique<AIActionReturnToSpawnPointConfig>()); }
    // The outer order is the priority: an earlier chain is preferred to a later one. An empty
    // chain or a null action is passed on as it is, which the test of unusable configs relies on.
    AIStateSequenceConfig* Sequences(std::vector<std::vector<AIActionBaseConfig*>> chains) {
        auto config = std::make_unique<AIStateSequenceConfig>();
        for (auto& chain : chains)
            config->sequences.push_back({"test", std::move(chain)});
        return Asset(std::move(config));
    }

    AIUnit* Spawn(AIStateSequenceConfig* config, const Vector3& at, platform::Transform* parent = nullptr,
                  AIStateSequenceConfig* inZone = nullptr) {
        auto* prefab = platform::Resources::LoadTemplate("templates/Creatures/WaveZombie");
        // The parent is given at creation, so a unit meant for a zone is under it from the start.
        platform::GameObject* go = platform::Instantiate(prefab, at, platform::Quaternion(1, 0, 0, 0), parent);
        auto* ai = go->GetComponent<AIUnit>();
        // The object is off while its configs are exchanged, so the runner that starts with the
        // second enabling works with the test's sequences and not the template's.
        go->SetActive(false);
        ai->defaultSequences = config;
        ai->pveZoneSequences = inZone;
        go->SetActive(true);
        return ai;
    }
    static Vector3 At(AIUnit* ai) { return ai->transform()->position(); }
    template <class A>
    static bool Running(AIUnit* ai) {
        // The cast of a null pointer gives null, so this is false, not a crash, in the frames
        // between two actions.
        return dynamic_cast<A*>(ai->CurrentAction()) != nullptr;
    }

    int assets = 0;
};

TEST_F(AIUnitTest, TheFirstAvailableSequenceRunsAndAnEarlierOneThatBecomesAvailableEndsIt) {
    struct Case {
        const char* name;
        float playerAway;   // from the zombie when it starts
        float playerLater;  // after 1 s
        int firstSequence, laterSequence;
        bool interrupted;
    };
    // The chase has index 0 and can start only with the player within 3 units; the wait has index
    // 1 and is the fallback. At distance 8 the wait is chosen, and at distance 2 the chase.
    const Case cases[] = {
        {"far, then near: the chase interrupts the wait", 8, 2, 1, 0, true},
        {"near from the start: the chase", 2, 2, 0, 0, false},
        {"far throughout: the wait goes on", 8, 8, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 start(6, 0, -2);
        Player()->transform()->SetPosition(start + Vector3(-c.playerAway, 0, 0));
        AIUnit* ai = Spawn(Sequences({{Find(3), Go()}, {Wait(30)}}), start);
        // Making the context and choosing take a frame each, so after four frames the unit must be
        // running.
        Steps(4);
        ASSERT_EQ(ai->State(), AIUnit::RunnerState::Run);
        EXPECT_EQ(ai->CurrentSequenceIndex(), c.firstSequence);
        EXPECT_LT(glm::distance(ai->Context().SpawnPoint, start), 0.05f);
        Steps(50);
        bool sawForceFinish = false;
        Player()->transform()->SetPosition(start + Vector3(-c.playerLater, 0, 0));
        // The forced finish lasts only part of these five frames. The mode is therefore read after
        // each step; a single look at the end would find the next sequence already running.
        for (int i = 0; i < 5; ++i) {
            engine.Step(0.02);
            sawForceFinish |= ai->UpdateMode() == AIActionUpdateMode::ForceFinish;
        }
        EXPECT_EQ(ai->CurrentSequenceIndex(), c.laterSequence);
        EXPECT_EQ(sawForceFinish, c.interrupted);
        // Only the chase looks for a target, so the target must be set exactly when the chase is
        // the later sequence.
        EXPECT_EQ(ai->Context().Target.Get() == Player(), c.laterSequence == 0);
        // The next case spawns at the same spot, so the old zombie is removed and a frame run
        // first.
        platform::Destroy(ai->gameObject());
        engine.Step(0.02);
    }
}

TEST_F(AIUnitTest, TheFirstSequenceIsNeverInterruptedAFailureAbandonsTheRestAndEmptyFinishesAtOnce) {
    // A long wait first: the chase after it is available all along but never cuts in.
    const Vector3 start(6, 0, -2);
    // Two units away is within the search distance of 3, so the chase is held back by its place in
    // the list alone.
    Player()->transform()->SetPosition(start + Vector3(-2, 0, 0));
    AIUnit* waiting = Spawn(Sequences({{Wait(30)}, {Find(3), Go()}}), start);
    Steps(100);
    EXPECT_EQ(waiting->CurrentSequenceIndex(), 0);
    EXPECT_TRUE(Running<AIActionWait>(waiting));
    EXPECT_EQ(waiting->UpdateMode(), AIActionUpdateMode::Default);
    platform::Destroy(waiting->gameObject());

    // An empty action is done in the frame it starts: the next frame starts the wait after it.
    AIUnit* empty = Spawn(Sequences({{Empty(), Wait(30)}}), start + Vector3(0, 0, 4));
    Steps(3);  // context, choose, then the empty action's frame
    // The index has moved on, but the next action is created only in the following frame, so there
    // is no current action yet.
    EXPECT_EQ(empty->CurrentActionIndex(), 1);
    EXPECT_EQ(empty->CurrentAction(), nullptr);
    engine.Step(0.02);
    EXPECT_TRUE(Running<AIActionWait>(empty));
    platform::Destroy(empty->gameObject());

    // A walk that stops outside free play fails there, and the wait after it never comes; in free play it walks.
    auto* narrative = Player()->gameObject()->AddComponent<NarrativeStageDouble>();
    InGameContext::Enter<ISceneNarrative>(narrative);
    // The order of the stages matters. The narrative registered above serves the cutscene, is
    // taken out for None so that no narrative is registered at all, and is put back for InGame.
    for (NarrativeStageKind kind :
         {NarrativeStageKind::Cutscene, NarrativeStageKind::None, NarrativeStageKind::InGame}) {
        SCOPED_TRACE(static_cast<int>(kind));
        narrative->kind = kind;
        if (kind == NarrativeStageKind::None) InGameContext::Leave<ISceneNarrative>(narrative);
        if (kind == NarrativeStageKind::InGame) InGameContext::Enter<ISceneNarrative>(narrative);
        Player()->transform()->SetPosition(start + Vector3(-5, 0, 0));
        // The player is 5 away and the search reaches 6, so the search succeeds at every stage and
        // only the walk can fail.
        AIUnit* walker = Spawn(Sequences({{Find(6), Go(true), Wait(30)}}), start);
        bool walked = false, waited = false;
        for (int i = 0; i < 300; ++i) {
            engine.Step(0.02);
            // The walk action may exist for a moment even where it fails, so it counts only in its
            // default mode and once the zombie has covered half a unit.
            walked |= Running<AIActionGoToTarget>(walker) && walker->UpdateMode() == AIActionUpdateMode::Default &&
                      glm::distance(At(walker), start) > 0.5f;
            waited |= Running<AIActionWait>(walker);
        }
        EXPECT_EQ(walked, kind == NarrativeStageKind::InGame);
        EXPECT_EQ(waited, kind == NarrativeStageKind::InGame) << "reached 1.2 short of the player, then waits";
        if (kind == NarrativeStageKind::InGame) {
            // It starts 5 away and has about 3.8 to walk; the tolerance accepts a stop between
            // 0.75 and 1.65.
            EXPECT_NEAR(glm::distance(At(walker), PlayerPosition()), 1.2f, 0.45f);
        }
        platform::Destroy(walker->gameObject());
        engine.Step(0.02);
    }
}

TEST_F(AIUnitTest, InAMonsterZoneTheZoneSequencesRunAndTheMonsterWalksHomeOnceThePlayerHasLeft) {
    const Vector3 start(6, 0, -2);
    auto* zoneObject = platform::GameObject::Create("Zone");
    auto* zone = zoneObject->AddComponent<ZoneDouble>();
    AIStateSequenceConfig* outside = Sequences({{Wait(30)}});
    AIStateSequenceConfig* inside = Sequences({{Find(6), Go()}, {Return()}});
    // Both units get the same two configs and differ in their parent, so the parent alone decides
    // which config is used.
    AIUnit* loose = Spawn(outside, start + Vector3(0, 0, 5), nullptr, inside);
    AIUnit* guard = Spawn(outside, start, zoneObject->transform(), inside);
    EXPECT_EQ(loose->GetAIStateSequenceConfig(), outside) << "outside any zone the default sequences";
    EXPECT_EQ(guard->GetAIStateSequenceConfig(), inside);

    // The player near but outside the zone: not a target.
    Player()->transform()->SetPosition(start + Vector3(-4, 0, 0));
    // The player stands 4 away, inside the search distance of 6, so only the zone flag can keep
    // him from being a target.
    Steps(20);
    EXPECT_FALSE(guard->Context().Target);
    // The runner stays in this state while no sequence is available: the search finds nobody, and
    // the return has nowhere to go from the spawn point.
    EXPECT_EQ(guard->State(), AIUnit::RunnerState::Choose) << "nothing to do: at home, no one to find";

    // In the zone he is found and followed.
    zone->playerIn = true;
    // 1.7 is the walk's stopping distance of 1.2 with half a unit to spare.
    ASSERT_TRUE(StepUntil([&] { return glm::distance(At(guard), PlayerPosition()) < 1.7f; }, 300));
    EXPECT_EQ(guard->Context().Target.Get(), Player());

    // Gone from the zone, the monster walks back to its spawn point.
    zone->playerIn = false;
    Player()->transform()->SetPosition(start + Vector3(-9, 0, 0));
    ASSERT_TRUE(StepUntil([&] { return glm::distance(At(guard), start) < 0.5f; }, 400));
    // These extra frames show that the unit settles again and does not set off a second time.
    Steps(10);
    EXPECT_EQ(guard->State(), AIUnit::RunnerState::Choose);
    EXPECT_LT(glm::distance(At(guard), start), 0.6f) << "stays home";
}

TEST_F(AIUnitTest, AnUnusableSequenceConfigIsLoggedAndTheUnitStaysInert) {
    struct Case {
        const char* name;
        std::vector<std::vector<AIActionBaseConfig*>> chains;
        // The number in the first message is the position in the chain: the null follows the
        // search at 0, so it is 1.
        const char* logged;
    };
    const Case cases[] = {
        {"an unknown action", {{Find(6), nullptr}}, "names an unknown action at 1"},
        {"no sequences", {}, "has no sequence with actions"},
        {"only empty sequences", {{}, {}}, "has no sequence with actions"},
    };
    const Vector3 start(6, 0, -2);
    // The player is close enough to be found, so a unit that still ran the good first action would
    // walk off and fail the position check.
    Player()->transform()->SetPosition(start + Vector3(-2, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing starts before the spawn, because the error may be logged as soon as the unit
        // is enabled.
        platform::LogCapture logs;
        AIUnit* ai = Spawn(Sequences(c.chains), start);
        Steps(30);
        EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, c.logged));
        // One error in 30 frames: the config is reported once, not again in each frame.
        EXPECT_EQ(logs.Count(platform::LogLevel::Error), 1);
        EXPECT_EQ(ai->State(), AIUnit::RunnerState::Stopped);
        EXPECT_LT(glm::distance(At(ai), start), 0.05f) << "it stays where it was put";
        platform::Destroy(ai->gameObject());
        engine.Step(0.02);
    }
    EXPECT_TRUE(InGame()) << "play goes on";
}

}  // namespace
