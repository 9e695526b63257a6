#include "FakeQuests.h"
#include "QuestRoad.h"
#include "platform/render/SpriteRenderer.h"
#include "player/units/UnitMovementStatesController.h"
#include "quests/hud/DestinationArrow.h"

#include <cmath>

namespace {

// A quest that aims the arrow at a transform of the test's and counts how often it is asked to aim again.
class AimingQuest : public FakeQuest {
public:
    using FakeQuest::FakeQuest;
    int rebuilds = 0;
    platform::Transform* aim = nullptr;

protected:
    void StartWorkWithArrowUsual() override { Arrow()->SetTarget(aim, nullptr, alwaysShow); }
    void RebuildArrowUsual() override {
        ++rebuilds;
        Arrow()->SetTarget(aim, nullptr, alwaysShow);
    }

public:
    bool alwaysShow = false;
};

// The first level's own arrow, driven by a quest of the test's once the level's first quest is on (the player
// stands still, so the level's quests leave the arrow alone).
class DestinationArrowTest : public QuestRoad {
protected:
    DestinationArrowTest() { standInHud = false; }
    void SetUp() override {
        QuestRoad::SetUp();
        ASSERT_TRUE(StartGameAt(0));
        ASSERT_TRUE(QuestsReady());
        ASSERT_TRUE(StepUntil([] { return Quests()->ActiveQuest() != nullptr; }, 20));
        arrow = Quests()->arrow.Get();
        ASSERT_TRUE(arrow);
        QuestGenerationData data;
        data.DestinationValue = 5;
        quest = std::make_unique<AimingQuest>(&builder, data, "aim");
        target = platform::GameObject::Create("Target")->transform();
        quest->aim = target;
    }
    void Place(float dx, float dz) { target->SetPosition(PlayerPosition() + platform::Vector3(dx, 0, dz)); }
    float Alpha() const { return arrow->selfSprite->color.a; }
    void Seconds(float s) { Steps(static_cast<int>(std::lround(s / DT)), DT); }

    FakeBuilder builder{"aim"};
    std::unique_ptr<AimingQuest> quest;
    platform::Transform* target = nullptr;
    DestinationArrow* arrow = nullptr;
};

// Offline (no remote record) the level's quests get the arrow, at the player's feet.
TEST_F(DestinationArrowTest, OfflineGameShowsTheArrowForTheLevelsQuests) {
    EXPECT_EQ(arrow->ActiveQuest(), Quests()->ActiveQuest());
    EXPECT_TRUE(arrow->gameObject()->activeSelf());
    Seconds(1.2f);
    EXPECT_GT(Alpha(), 0.9f);
    const platform::Vector3 at = arrow->transform()->position() - PlayerPosition();
    EXPECT_NEAR(at.y, 0.05f, 1e-3);
    EXPECT_NEAR(at.x * at.x + at.z * at.z, 0, 1e-4);
}

// The arrow shows while the target is farther than 1 unit and fades out from there on; it does not come back by
// distance alone unless the quest asked for it, only at the next re-aim.
TEST_F(DestinationArrowTest, FadesByDistanceToTheTarget) {
    struct Case {
        float dx, dz;
        bool shown;
    };
    for (const Case& c : {Case{3, 0, true}, Case{0, 1.01f, true}, Case{1, 0, false}, Case{0.5f, 0.5f, false}}) {
        Place(c.dx, c.dz);
        arrow->SetQuest(quest.get());
        Seconds(1.2f);
        EXPECT_EQ(arrow->IsShown(), c.shown) << c.dx << "," << c.dz;
        EXPECT_NEAR(Alpha(), c.shown ? 1 : 0, 0.05f) << c.dx << "," << c.dz;
    }
    Place(4, 0);
    arrow->nextAutoDelayTime = 2.5f;
    Seconds(1);
    EXPECT_FALSE(arrow->IsShown()) << "hidden until the quest aims again";
    Seconds(2);
    EXPECT_TRUE(arrow->IsShown()) << "the re-aim brought it back";

    quest->alwaysShow = true;
    Place(0.5f, 0);
    arrow->SetQuest(quest.get());
    Seconds(1);
    ASSERT_FALSE(arrow->IsShown());
    Place(4, 0);
    Steps(2, DT);
    EXPECT_TRUE(arrow->IsShown()) << "an always-shown target brings it back by distance";
}

// The quest aims again every 2.5 s, after a custom delay when one is set; in a monster zone the arrow fades and
// stops aiming, and leaving the zone aims again on the next frame.
TEST_F(DestinationArrowTest, ReaimsOnItsPeriodExceptInMonsterZones) {
    Place(5, 0);
    arrow->SetQuest(quest.get());
    Seconds(2.4f);
    EXPECT_EQ(quest->rebuilds, 0);
    Seconds(0.2f);
    EXPECT_EQ(quest->rebuilds, 1);
    Seconds(5);
    EXPECT_EQ(quest->rebuilds, 3);
    arrow->SetCustomNextAutoDelay(7);
    Seconds(6.8f);
    EXPECT_EQ(quest->rebuilds, 3);

    auto* states = Player()->GetComponent<UnitMovementStatesController>();
    ASSERT_TRUE(states);
    states->SetOnPVE(true, "zone");
    Seconds(1);
    EXPECT_FALSE(arrow->IsShown());
    Seconds(5);
    EXPECT_EQ(quest->rebuilds, 3) << "no aiming in a monster zone";
    states->SetOnPVE(false, "zone");
    Steps(1, DT);
    EXPECT_EQ(quest->rebuilds, 4);
    EXPECT_TRUE(arrow->IsShown());
}

// A forced hide holds the arrow hidden through ordinary shows; a forced show grows it in from nothing.
TEST_F(DestinationArrowTest, ForcedHideAndShow) {
    Place(5, 0);
    arrow->SetQuest(quest.get());
    Seconds(1.2f);
    arrow->ForcefullyHide();
    EXPECT_EQ(Alpha(), 0);
    arrow->SetTarget(target, nullptr, false);
    Seconds(1.2f);
    EXPECT_FALSE(arrow->IsShown());
    EXPECT_EQ(Alpha(), 0);

    arrow->Show(true);
    platform::Transform* sprite = arrow->selfSprite->transform();
    EXPECT_EQ(sprite->localScale().x, 0);
    Seconds(0.3f);
    EXPECT_EQ(sprite->localScale().x, 0) << "the grow waits 0.4 s";
    Seconds(0.9f);
    EXPECT_NEAR(sprite->localScale().x, 1, 1e-3);
    EXPECT_TRUE(arrow->IsShown());
    EXPECT_GT(Alpha(), 0.9f);
}

// The arrow turns smoothly toward the target and grows while it points along the world's forward axis.
TEST_F(DestinationArrowTest, TurnsTowardTheTarget) {
    Place(0, 6);
    arrow->SetQuest(quest.get());
    Seconds(6);
    EXPECT_GT(arrow->transform()->forward().z, 0.99f);
    EXPECT_NEAR(arrow->transform()->localScale().x, 1.3f, 0.02f);

    Place(-6, 0);
    Steps(2, DT);
    EXPECT_GT(arrow->transform()->forward().x, -0.5f) << "turns smoothly, not at once";
    Seconds(4);
    EXPECT_LT(arrow->transform()->forward().x, -0.95f) << "pointing at the target";
    EXPECT_NEAR(arrow->transform()->localScale().x, 1, 1e-3) << "no growth off the forward axis";
}

}  // namespace
