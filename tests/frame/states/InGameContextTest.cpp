#include "frame/GameFixture.h"
#include "frame/states/ISceneNarrative.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <memory>
#include <vector>

namespace {

class IFlights {
public:
    virtual ~IFlights() = default;
};

// A level service that keeps its slot as the level's services do.
class FlightsService : public platform::Component, public IFlights {
public:
    void Awake() override {
        InGameContext::Enter<FlightsService>(this);
        InGameContext::Enter<IFlights>(this);
    }
    void OnDestroy() override {
        InGameContext::Leave<FlightsService>(this);
        InGameContext::Leave<IFlights>(this);
    }
};

class FastFlights : public FlightsService {};

class StubNarrative : public platform::Component, public ISceneNarrative {
public:
    NarrativeStageKind stage = NarrativeStageKind::TapFight;
    NarrativeStageKind CurrentStageKind() const override { return stage; }
};

}  // namespace

class InGameContextTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        InGameContext::SetCurrent(std::make_unique<InGameContext>());
    }
    static FlightsService* NewService(bool active = true) {
        auto* go = platform::GameObject::Create("Flights");
        go->SetActive(active);
        return go->AddComponent<FlightsService>();
    }
};

// A service is in its slots, under each key it entered, from its awakening until it is destroyed; an inactive
// one has not awoken and is not.
TEST_F(InGameContextTest, SlotHoldsTheServiceFromAwakeUntilDestroyed) {
    FlightsService* asleep = NewService(false);
    EXPECT_EQ(InGameContext::Find<FlightsService>(), nullptr);
    asleep->gameObject()->SetActive(true);
    EXPECT_EQ(InGameContext::Find<FlightsService>(), asleep);
    EXPECT_EQ(InGameContext::Find<IFlights>(), static_cast<IFlights*>(asleep));

    platform::Destroy(asleep->gameObject());
    EXPECT_EQ(InGameContext::Find<FlightsService>(), asleep) << "destroyed at the end of the frame";
    Steps(1);
    EXPECT_EQ(InGameContext::Find<FlightsService>(), nullptr);
    EXPECT_EQ(InGameContext::Find<IFlights>(), nullptr);
}

// The last to enter holds the slot; one that goes leaves a slot another has taken since, and a destroyed
// holder reads as none even when it never left.
TEST_F(InGameContextTest, LastToEnterHoldsTheSlotAndLeavingTakesOnlyItsOwn) {
    FlightsService* first = NewService();
    FlightsService* second = NewService();
    EXPECT_EQ(InGameContext::Find<FlightsService>(), second);
    platform::DestroyImmediate(first->gameObject());
    EXPECT_EQ(InGameContext::Find<FlightsService>(), second);

    InGameContext* context = InGameContext::Current();
    auto* silent = platform::GameObject::Create("Silent")->AddComponent<StubNarrative>();
    context->Set<ISceneNarrative>(silent);
    platform::DestroyImmediate(silent->gameObject());
    EXPECT_EQ(context->SceneNarrative(), nullptr);
}

// A service looked up as its slot's type and cast to its own kind; another kind reads as none.
TEST_F(InGameContextTest, FindCastsToTheAskedKind) {
    auto* fast = platform::GameObject::Create("Fast")->AddComponent<FastFlights>();
    InGameContext::Current()->Set<FlightsService>(fast);
    EXPECT_EQ((InGameContext::Find<FlightsService, FastFlights>()), fast);
    NewService();
    EXPECT_EQ((InGameContext::Find<FlightsService, FastFlights>()), nullptr);
}

// Without a level nothing is kept and nothing is found; a level made later starts empty.
TEST_F(InGameContextTest, WithoutALevelNothingIsKept) {
    InGameContext::SetCurrent(nullptr);
    FlightsService* service = NewService();
    EXPECT_EQ(InGameContext::Find<FlightsService>(), nullptr);
    EXPECT_EQ(ISceneNarrative::OfCurrentLevel(), NarrativeStageKind::None);
    int calls = 0;
    platform::Subscription watch = InGameContext::WatchSlot<FlightsService>([&](FlightsService*) { ++calls; });
    EXPECT_FALSE(watch.Active());

    InGameContext::SetCurrent(std::make_unique<InGameContext>());
    EXPECT_EQ(InGameContext::Find<FlightsService>(), nullptr);
    platform::DestroyImmediate(service->gameObject());  // leaving a slot it never had
    EXPECT_EQ(calls, 0);
}

// A watch hears the service there now and each one that enters later, until it ends; other slots are not heard.
TEST_F(InGameContextTest, WatchHearsTheServiceNowAndEachLaterOne) {
    FlightsService* early = NewService();
    std::vector<FlightsService*> heard;
    platform::Subscription watch =
        InGameContext::WatchSlot<FlightsService>([&](FlightsService* s) { heard.push_back(s); });
    EXPECT_EQ(heard, std::vector<FlightsService*>{early});
    InGameContext::Current()->Set<ISceneNarrative>(
        platform::GameObject::Create("Narrative")->AddComponent<StubNarrative>());
    FlightsService* late = NewService();
    EXPECT_EQ(heard, (std::vector<FlightsService*>{early, late}));
    watch.Reset();
    NewService();
    EXPECT_EQ(heard.size(), 2u);
}

// The narrative's stage kind through its slot, None when the level has no narrative.
TEST_F(InGameContextTest, NarrativeStageKindComesThroughItsSlot) {
    EXPECT_EQ(ISceneNarrative::OfCurrentLevel(), NarrativeStageKind::None);
    auto* narrative = platform::GameObject::Create("Narrative")->AddComponent<StubNarrative>();
    InGameContext::Current()->Set<ISceneNarrative>(narrative);
    EXPECT_EQ(ISceneNarrative::OfCurrentLevel(), NarrativeStageKind::TapFight);
    narrative->stage = NarrativeStageKind::InGame;
    EXPECT_EQ(ISceneNarrative::OfCurrentLevel(), NarrativeStageKind::InGame);
}
