#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "ScriptedAdPresenter.h"
#include "creatures/chests/Chest.h"
#include "creatures/chests/ChestConfig.h"
#include "creatures/chests/ChestSpawner.h"
#include "creatures/zones/PVEMonsterBase.h"
#include "creatures/zones/PVEZone.h"
#include "frame/kit/VxManager.h"
#include "frame/save/SavesController.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/KitStandIn.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/IUnitHealth.h"
#include "player/units/UnitMovementStatesController.h"
#include "quests/kinds/PVEZoneClearQuest.h"
#include "ui/widgets/UnitHealthBar.h"
#include "world/mining/MiningUnit.h"

using platform::Vector3;

namespace {

// The troll camp as the game starts it with --scene MonsterZone: two trolls guard a fenced clearing in front of
// the player, and a chest spawner scatters chests in the corners.
class MonsterZoneSceneTest : public LevelRoad {
protected:
    static constexpr const char* SCENE = "MonsterZone";

    void TearDown() override {
        platform::Time::SetWallClock(nullptr);
        LevelRoad::TearDown();
    }
    static PVEZone* Camp() { return Named<PVEZone>("Troll Camp"); }
    static PVEMonsterBase* Troll(const char* name) {
        for (auto* monster : platform::Scene::FindObjectsOfType<PVEMonsterBase>(true))
            if (monster->gameObject()->Name() == name) return monster;
        return nullptr;
    }
    static ChestSpawner* Spawner() { return Named<ChestSpawner>("Chest Spawner"); }
    static bool Fighting() {
        auto* states = Player()->GetComponent<UnitMovementStatesController>();
        return states && states->OnPVEZone();
    }
    static bool MiningForbidden() { return Player()->GetComponentInChildren<MiningUnit>()->ForbidMine; }
    static float BackpackScale() { return Backpack()->root->localScale().x; }
    static bool BarShown(PVEMonsterBase* monster) {
        return monster->HealthBar() && monster->HealthBar()->gameObject()->activeSelf();
    }
    static int Money() { return Game::PlayerMoneyController()->MoneyCount(); }

    bool WalkTo(const Vector3& to, float reach, int limit = 400) {
        bool there = false;
        for (int i = 0; i < limit && !(there = pilot.Steer(PlayerPosition(), to, reach)); ++i)
            engine.Step(DT);
        pilot.Release();
        return there;
    }
    // Walks up to the monster and stays by it while the sword does its work.
    bool Kill(PVEMonsterBase* monster, const std::function<void()>& eachStep = {}) {
        for (int i = 0; i < 1000 && monster->IsAlive(); ++i) {
            pilot.Steer(PlayerPosition(), monster->transform()->position(), 1.2f);
            engine.Step(DT);
            if (eachStep) eachStep();
        }
        pilot.Release();
        return !monster->IsAlive();
    }
    // Walks over what lies on the ground until it is all carried.
    void PickUpAll() {
        auto* drops = InGameContext::Find<DropItemController>();
        for (int i = 0; i < 20 && !drops->ObservableThings().empty(); ++i) {
            const Vector3 at = drops->ObservableThings().front().Thing->Position();
            WalkTo(Vector3(at.x, 0, at.z), 0.3f);
            Steps(5, DT);
        }
    }
    // What the auto-save's next turns write, at this frame.
    static void SaveAll() {
        for (GameSaveData& data : Game::SavesController()->SaveDatas())
            Game::SavesController()->AutoSave(data);
    }
    bool Restart() { return RestartProcess(folders.data.File("prefs.json"), SCENE); }
    static std::vector<int> ChestPlaces() {
        std::vector<int> places;
        for (const auto& [chest, index] : Spawner()->ActiveChests())
            places.push_back(index);
        std::sort(places.begin(), places.end());
        return places;
    }
    static int ChestsStanding() { return static_cast<int>(platform::Scene::FindObjectsOfType<Chest>().size()); }

    ScriptedAdPresenter presenter;
};

// From the first step into the camp to the reward chest's crystals in the backpack: the fight's state while a troll
// lives, the money of each kill, the release, the chest beside the player, the reward advertisement.
TEST_F(MonsterZoneSceneTest, TheFightFromEnteringTheCampToTheRewardChest) {
    folders.data.Write("kit_settings.json", R"({"interstitialSeconds": 1})");
    VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
    presenter.action = platform::AdAction::Close;
    platform::LogCapture logs;
    const bool drawn = OpenGameWindow(engine);
    ASSERT_TRUE(StartGame(SCENE));
    EXPECT_EQ(logs.Count(platform::LogLevel::Error), 0) << "the camp loads clean";
    PVEZone* camp = Camp();
    PVEMonsterBase* small = Troll("Troll");
    PVEMonsterBase* big = Troll("Troll Big");
    ASSERT_TRUE(camp && small && big);
    ASSERT_EQ(camp->Monsters().size(), 2u);
    EXPECT_TRUE(camp->IsActive());
    EXPECT_FALSE(camp->IsPlayerInZone());
    EXPECT_FALSE(BarShown(small) || BarShown(big)) << "no bars while the camp only guards";
    int cleared = 0, questChanges = 0;
    platform::Subscription c = camp->OnZoneCleared.Subscribe([&] { ++cleared; });
    platform::Subscription q = camp->OnChangeQuestValue.Subscribe([&] { ++questChanges; });

    // The first interstitial may come 90 s into the run; the player waits outside until then. The level's quest
    // is to clear the camp, and its arrow points at the first living troll.
    Steps(920, 0.1);
    EXPECT_FALSE(Fighting());
    auto* quests = platform::Scene::FindObjectOfType<QuestsController>();
    ASSERT_NE(quests, nullptr);
    auto* quest = dynamic_cast<PVEZoneClearQuest*>(quests->ActiveQuest());
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->TrackedPVEZone(), camp);
    EXPECT_EQ(quest->QuestCurrentValue(), 0);
    auto target = [&] { return quest->GetQuestTarget()->Transform.Get(); };
    EXPECT_EQ(target(), small->transform());

    // Into the clearing: the fight holds the player.
    ASSERT_TRUE(WalkTo(Vector3(0, 0, 1.5f), 0.3f));
    EXPECT_TRUE(camp->IsPlayerInZone());
    EXPECT_TRUE(Fighting());
    EXPECT_TRUE(MiningForbidden());
    EXPECT_TRUE(BarShown(small) && BarShown(big));
    Steps(15, DT);
    EXPECT_NEAR(BackpackScale(), 0, 1e-3f) << "the backpack shrinks away";
    const float near = glm::distance(small->SpawnPoint(), PlayerPosition());
    EXPECT_LT(glm::distance(small->transform()->position(), PlayerPosition()), near - 0.5f)
        << "the trolls come for him";

    const int money = Money();
    ASSERT_TRUE(Kill(small));
    EXPECT_EQ(Money(), money + small->rewardedGemsCount);
    EXPECT_EQ(target(), big->transform());
    EXPECT_TRUE(Fighting()) << "one troll still lives";
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(camp->QuestCurrentValue(), 0);

    bool shot = false;
    ASSERT_TRUE(Kill(big, [&] {
        IUnitHealth* health = big->Health();
        if (drawn && !shot && health->IsAlive() && health->CurrentHealth() < health->MaxHealth()) {
            std::vector<unsigned char> pixels;
            int w = 0, h = 0;
            shot = TakeScreenshot(engine, DT, "monster-zone-fight.png", pixels, w, h);
        }
    }));
    EXPECT_TRUE(shot || !drawn);
    EXPECT_EQ(Money(), money + small->rewardedGemsCount + big->rewardedGemsCount);

    // Released, the zone cleared once and its reward chest beside the player.
    EXPECT_FALSE(Fighting());
    EXPECT_FALSE(MiningForbidden());
    EXPECT_TRUE(camp->IsZoneCleared());
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(questChanges, 1);
    EXPECT_EQ(camp->QuestCurrentValue(), 1);
    EXPECT_TRUE(quest->IsCompleted());
    EXPECT_EQ(target(), camp->transform()) << "no troll left to show";
    Chest* chest = camp->RewardChest();
    ASSERT_NE(chest, nullptr);
    EXPECT_NEAR(glm::distance(chest->transform()->position(), PlayerPosition()), camp->spawnRadius, 0.5f);
    Steps(15, DT);
    EXPECT_NEAR(BackpackScale(), 1, 1e-3f);
    EXPECT_NEAR(chest->transform()->localScale().x, 1, 1e-3f) << "grown in";
    ASSERT_NE(camp->chestCamera, nullptr);
    EXPECT_TRUE(camp->chestCamera->gameObject()->activeSelf()) << "the chest show";
    if (drawn) {
        std::vector<unsigned char> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(TakeScreenshot(engine, DT, "monster-zone-chest.png", pixels, w, h));
    }

    // The chest show ends with the reward advertisement.
    ASSERT_TRUE(StepUntil([&] { return !presenter.opened.empty(); }, 600));
    EXPECT_EQ(presenter.opened[0].placement, "ad_interstitial_pve_reward");
    ASSERT_TRUE(StepUntil([&] { return presenter.closes == 1; }, 600));

    // Touched, it opens, scatters its six crystals, and is gone 3.1 s later.
    auto* crystal = platform::Resources::Load<ThingConfig>("Things/Crystal");
    const int carried = Backpack()->CountOfThings(crystal);
    platform::Ref<Chest> kept(chest);
    ASSERT_TRUE(WalkTo(chest->transform()->position(), 0.5f));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsOpened());
    Steps(80, DT);
    EXPECT_FALSE(kept) << "the opened chest is gone";
    PickUpAll();
    EXPECT_EQ(Backpack()->CountOfThings(crystal), carried + 6);
    EXPECT_EQ(logs.Count(platform::LogLevel::Error), 0);
}

// A player who quits half-way through the fight comes back to the dead troll gone and the living one guarding; one
// who quits before opening the reward chest finds it where it stood, without a new advertisement; the chest
// spawner's chests keep their places and an opened one stays opened.
TEST_F(MonsterZoneSceneTest, RestartsFindTheZoneAndTheChestsAsSaved) {
    ASSERT_TRUE(StartGame(SCENE));
    const std::vector<int> places = ChestPlaces();
    ASSERT_EQ(places.size(), 2u) << "half of the four corners";
    ASSERT_TRUE(WalkTo(Vector3(0, 0, 1.5f), 0.3f));
    HealthExtensions::DoDamage(Troll("Troll")->Health(), 1000, Player()->gameObject());  // one blow, the other spared
    WalkTo(Vector3(0, 0, -6), 0.3f);
    Steps(100, DT);  // sunk away
    ASSERT_TRUE(Troll("Troll Big")->IsAlive());
    SaveAll();

    ASSERT_TRUE(Restart());
    PVEZone* camp = Camp();
    ASSERT_NE(camp, nullptr);
    EXPECT_FALSE(Troll("Troll")->gameObject()->activeSelf());
    EXPECT_FALSE(Troll("Troll")->IsAlive());
    EXPECT_TRUE(Troll("Troll Big")->IsAlive());
    EXPECT_TRUE(camp->IsActive());
    EXPECT_FALSE(camp->IsZoneCleared());
    EXPECT_EQ(ChestPlaces(), places);

    // The last troll falls; the player leaves before touching the chest.
    const int money = Money();
    ASSERT_TRUE(WalkTo(Vector3(0, 0, 1.5f), 0.3f));
    ASSERT_TRUE(Kill(Troll("Troll Big")));
    EXPECT_EQ(Money(), money + Troll("Troll Big")->rewardedGemsCount) << "the restored dead troll paid nothing";
    ASSERT_NE(camp->RewardChest(), nullptr);
    const Vector3 chestAt = camp->RewardChest()->transform()->position();
    SaveAll();

    ASSERT_TRUE(Restart());
    camp = Camp();
    EXPECT_TRUE(camp->IsZoneCleared());
    EXPECT_FALSE(camp->IsActive());
    EXPECT_EQ(camp->QuestCurrentValue(), 1) << "cleared in an earlier run still counts";
    ASSERT_NE(camp->RewardChest(), nullptr);
    EXPECT_NEAR(glm::distance(camp->RewardChest()->transform()->position(), chestAt), 0, 1e-3f);
    EXPECT_FALSE(Fighting());

    // The reward chest and one spawner chest opened: neither comes back.
    ASSERT_TRUE(WalkTo(camp->RewardChest()->transform()->position(), 0.5f));
    Chest* corner = Spawner()->ActiveChests().front().first.Get();
    const int opened = Spawner()->ActiveChests().front().second;
    ASSERT_TRUE(WalkTo(corner->transform()->position(), 0.5f, 800));
    Steps(80, DT);
    SaveAll();

    ASSERT_TRUE(Restart());
    EXPECT_EQ(Camp()->RewardChest(), nullptr);
    EXPECT_TRUE(Camp()->IsZoneCleared());
    std::vector<int> left = places;
    left.erase(std::find(left.begin(), left.end(), opened));
    EXPECT_EQ(ChestPlaces(), left);
    EXPECT_EQ(ChestsStanding(), 1);
}

// With waves, the trolls come back once the reward was handed over and the delay has passed with the player
// outside; a save during the wave counts the zone as cleared, and the wave's last troll drops no second reward.
TEST_F(MonsterZoneSceneTest, WavesBringTheTrollsBackAfterTheRewardIsHandedOver) {
    ASSERT_TRUE(StartGame(SCENE));
    PVEZone* camp = Camp();
    camp->useWaves = true;
    camp->wavesDelay = 20;
    int cleared = 0;
    platform::Subscription c = camp->OnZoneCleared.Subscribe([&] { ++cleared; });
    ASSERT_TRUE(WalkTo(Vector3(0, 0, 1.5f), 0.3f));
    ASSERT_TRUE(Kill(Troll("Troll")));
    ASSERT_TRUE(Kill(Troll("Troll Big")));
    EXPECT_LT(camp->NextWaveTime(), 0) << "the timer waits for the chest";
    ASSERT_TRUE(WalkTo(camp->RewardChest()->transform()->position(), 0.5f));
    const float due = platform::Time::time() + camp->wavesDelay;
    EXPECT_NEAR(camp->NextWaveTime(), due, 0.5f) << "from the touch";
    EXPECT_TRUE(platform::Prefs::HasKey(camp->ZoneWavePrefsKey()));

    // Due while the player stands inside: the wave waits until he leaves.
    Steps(static_cast<int>(camp->wavesDelay / DT) + 10, DT);
    EXPECT_FALSE(camp->IsActive());
    ASSERT_TRUE(WalkTo(Vector3(0, 0, -6), 0.3f));
    Steps(2, DT);
    EXPECT_TRUE(camp->WaveActive());
    EXPECT_TRUE(Troll("Troll")->IsAlive() && Troll("Troll Big")->IsAlive());
    EXPECT_NEAR(glm::distance(Troll("Troll")->transform()->position(), Troll("Troll")->SpawnPoint()), 0, 0.5f);
    EXPECT_EQ(Troll("Troll")->transform()->localScale(), Vector3(1));
    EXPECT_EQ(camp->GetSaveData()->Completed, true) << "a wave is saved as cleared";

    // A blow flashes the troll red and back to its own colours; the killing blow flashes nothing and still pays.
    PVEMonsterBase* troll = Troll("Troll");
    platform::Material* skin = troll->transform()
                                   ->Find("Model")
                                   ->Find("Body")
                                   ->gameObject()
                                   ->GetComponent<platform::MeshRenderer>()
                                   ->material();
    const platform::Color own = skin->color;
    HealthExtensions::DoDamage(troll->Health(), 5, Player()->gameObject());
    Steps(8, DT);
    EXPECT_NEAR(skin->color.r, 1, 0.02f);
    EXPECT_NEAR(skin->color.g, 0, 0.02f);
    Steps(8, DT);
    EXPECT_NEAR(skin->color.g, own.g, 0.02f);
    const int money = Money();
    HealthExtensions::DoDamage(troll->Health(), 15, Player()->gameObject());
    Steps(4, DT);
    EXPECT_NEAR(skin->color.g, own.g, 0.02f);
    EXPECT_EQ(Money(), money + troll->rewardedGemsCount);

    // The wave has no chest of its own: its end restarts the timer at once and raises the clearing again.
    ASSERT_TRUE(WalkTo(Vector3(0, 0, 1.5f), 0.3f));
    EXPECT_TRUE(Fighting());
    ASSERT_TRUE(Kill(Troll("Troll Big")));
    EXPECT_EQ(cleared, 2);
    EXPECT_EQ(camp->RewardChest(), nullptr);
    EXPECT_FALSE(camp->WaveActive());
    EXPECT_NEAR(camp->NextWaveTime(), platform::Time::time() + camp->wavesDelay, 0.1f);
}

// With its own respawn, a camp sends a player who falls in its fight to its respawn point, and out of the fight.
TEST_F(MonsterZoneSceneTest, APlayerWhoFallsInTheFightComesBackAtTheCampsRespawnPoint) {
    ASSERT_TRUE(StartGame(SCENE));
    PVEZone* camp = Camp();
    platform::Transform* point = Named<platform::Transform>("Chest Point 1");
    ASSERT_NE(point, nullptr);
    camp->useCustomRespawn = true;
    camp->customRespawnInfo.RespawnTransform = point;
    ASSERT_TRUE(WalkTo(Vector3(0, 0, 1.5f), 0.3f));
    ASSERT_TRUE(Fighting());
    HealthExtensions::DoDamage(Player()->Health(), 1000, Troll("Troll")->gameObject());
    ASSERT_TRUE(StepUntil([] { return Player()->Health()->IsAlive(); }, 400));
    Steps(5, DT);
    EXPECT_NEAR(glm::distance(PlayerPosition(), point->position()), 0, 0.5f);
    EXPECT_FALSE(camp->IsPlayerInZone());
    EXPECT_FALSE(Fighting());
    EXPECT_FALSE(MiningForbidden());
    // A troll already after him follows him to where he stands; then, with him out of the camp, both walk home.
    Steps(600, DT);
    for (const char* name : {"Troll", "Troll Big"})
        EXPECT_LT(glm::distance(Troll(name)->transform()->position(), Troll(name)->SpawnPoint()), 1.1f) << name;
}

// Records that don't fit the level are logged and skipped, and play goes on: a zone record with more monsters than
// the camp has, a spawner record naming a corner the level lacks; so are a chest kind with nothing in it and a
// zone without monsters.
TEST_F(MonsterZoneSceneTest, BadRecordsAndEmptyObjectsAreLoggedAndLeftAside) {
    ASSERT_TRUE(StartGame(SCENE));
    GameSaveData* data = Game::SavesController()->GetSpecificData(GameSaveData::SectionMask(8));
    ASSERT_NE(data, nullptr);
    auto zone = std::make_shared<PVEZonesData>();
    zone->Monsters = std::vector<bool>{false, false, false};
    data->AddPveZone("sTroll Camp", zone);
    auto chests = std::make_shared<ChestSaveData>();
    chests->ActiveChestsIndexes = std::vector<uint8_t>{9, 1};
    data->AddChest("Chest Spawner", chests);
    ASSERT_TRUE(Game::SavesController()->Save(*data));

    platform::LogCapture logs;
    ASSERT_TRUE(Restart());
    EXPECT_EQ(logs.Count(platform::LogLevel::Error), 2);
    EXPECT_TRUE(Troll("Troll")->IsAlive() && Troll("Troll Big")->IsAlive()) << "the zone record was skipped";
    EXPECT_EQ(ChestPlaces(), std::vector<int>{1});

    // A kind with nothing in it: logged; its chest opens and goes, dropping nothing.
    ChestConfig empty;
    empty.ChestVisual = platform::Resources::LoadTemplate("templates/Chests/Chest");
    Chest* chest = empty.CrateOne(Vector3(-4, 0, -6), platform::Quaternion(1, 0, 0, 0));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(logs.Count(platform::LogLevel::Error), 3);
    auto* drops = InGameContext::Find<DropItemController>();
    const size_t lying = drops->ObservableThings().size();
    chest->OpenChest();
    platform::Ref<Chest> kept(chest);
    Steps(80, DT);
    EXPECT_FALSE(kept);
    EXPECT_EQ(drops->ObservableThings().size(), lying);

    // A zone without monsters: logged and inert.
    platform::GameObject* bare = platform::GameObject::Create("Bare Camp");
    bare->AddComponent<PVEZone>();
    Steps(2, DT);
    EXPECT_EQ(logs.Count(platform::LogLevel::Error), 4);
    EXPECT_TRUE(InGame());
}

}  // namespace
