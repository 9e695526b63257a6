/*
 * Plays the yard through real game frames: a test starts the level, teleports the player onto or
 * beside a piece, steps a fixed time and reads the counts, widgets and records that result. The
 * fixture's helpers carry that path, with the start first, since finding, filling and claiming all
 * need a loaded scene. Rewarded advertisements are answered by a scripted presenter, so a grant
 * runs through the game's own reward controller. Times are given in frames of DT, 0.04 s each, so
 * 25 frames make one second.
 */
#include "LevelRoad.h"
#include "ScreenshotSupport.h"
#include "ScriptedAdPresenter.h"
#include "creatures/farmers/StorageFarmerAIController.h"
#include "economy/farms/FarmController.h"
#include "economy/farms/FarmSizePanel.h"
#include "economy/generators/ResourcesGenerator.h"
#include "economy/triggers/ColoringTrigger.h"
#include "economy/triggers/SpawnTrigger.h"
#include "economy/triggers/TrashCanTrigger.h"
#include "frame/remote/ABController.h"
#include "frame/save/BinaryRecordReader.h"
#include "frame/save/BinaryRecordWriter.h"
#include "frame/save/GameSaveData.h"
#include "frame/save/ItemsCountSaveData.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/services/KitStandIn.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "player/units/PlayerMovement.h"
#include "progression/RewardedController.h"
#include "ui/widgets/ResourceGeneratorUIElement.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::Vector3;
using ShowState = ResourceGeneratorUIElement::ShowState;

// The FarmMeadow test level's yard: a stone generator, a stone pad, a trash can beside the start, a stand that keeps
// one plank, and the wood farm with its filling panel.
class FarmMeadowYardTest : public LevelRoad {
protected:
    // The base set-up runs first because the data folder used here belongs to it. The settings
    // file and the presenter are both in place before a test body starts the game.
    void SetUp() override {
        LevelRoad::SetUp();
        folders.data.Write("kit_settings.json", R"({"rewardedSeconds": 0.2})");
        VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
    }
    // Returns false when the level did not start, so callers assert on it before looking anything
    // up. The saved level index 4 is the number that the remote text's "levels": [4] is matched
    // against.
    bool StartYard() {
        platform::Prefs::SetInt("PP_CLDNX", 4);
        platform::Prefs::SetInt("BMS_CLDKN", 1);
        platform::Prefs::Save();
        if (!StartGame("FarmMeadow")) return false;
        // The farm's worker stays home, out of the way.
        for (auto* worker : platform::Scene::FindObjectsOfType<StorageFarmerAIController>())
            worker->SetEnabled(false);
        return true;
    }
    // Finds active objects; one that is switched off gives null here and needs the overload taking
    // true, as the switched-off generator's test uses.
    template <class T>
    static T* Find() {
        return platform::Scene::FindObjectOfType<T>();
    }
    static ThingConfig* Kind(const char* name) { return platform::Resources::Load<ThingConfig>(name); }
    // The frames after the teleport let triggers notice the player. The default of 3 is 0.12 s,
    // and callers pass more where something has to fade in or be handed over.
    void StandAt(const Vector3& at, int frames = 3) {
        Player()->GetComponent<PlayerMovement>()->TeleportTo(at);
        Steps(frames, DT);
    }
    // The remote texts as the start-up scene reads them once the kit is ready, before the level loads.
    bool StartYardWithRemote(const std::function<void()>& remote) {
        platform::Prefs::SetInt("PP_CLDNX", 4);
        ::StartGame(engine, "");
        // Runs between the two loads: the game's controllers already exist, but the level's
        // objects do not, so they start up with the changed values. Called after the level load,
        // it would come too late for what they read at their start. Unlike in the plain start, the
        // farm's worker stays enabled here.
        remote();
        engine.Scenes().LoadScene("FarmMeadow");
        return StepUntil(InGame, 1000);
    }
    // Rewarded offers of the generator sent to the kit's analytics.
    int OffersReported() const {
        // Counts lines holding both the event and the offer's name, each adding 0 or 1. If the
        // file does not exist yet, the first read fails and the result is 0.
        int n = 0;
        std::ifstream in(folders.data.File("kit_analytics.jsonl"));
        for (std::string line; std::getline(in, line);)
            n += line.find("rewarded_offer") != std::string::npos &&
                 line.find(ResourcesGenerator::OFFER_ANALYTICS_NAME) != std::string::npos;
        return n;
    }
    // Puts crates straight into the farm, without passing through the player's backpack, so the
    // farm's count rises by a known number.
    static void Fill(FarmController* farm, int count) {
        ThingConfig* wood = Kind("Things/Wood");
        for (int i = 0; i < count; ++i)
            farm->AddThing(wood->CrateOne(farm->transform()->position(), platform::IdentityRotation(), Vector3(1)),
                           false);
    }
    // A watched advertisement for the widget's reward.
    bool Claim(const std::function<void()>& press) {
        // Waits up to 2000 frames (80 s) for the reward to be ready, and sets the presenter's
        // answer before the press that opens the advertisement. True means that the advertisement
        // closed, not that the goods have arrived: the grant comes in bursts, so callers still
        // wait for the stored count.
        RewardedController* rewarded = Game::RewardedController();
        if (!StepUntil([&] { return rewarded->RewardReady(RewardedController::RewardType::GenerateResources); }, 2000))
            return false;
        presenter.action = platform::AdAction::Claim;
        press();
        return StepUntil([&] { return !rewarded->IsShowing(); }, 2000);
    }
    // Handed to the kit by address, so it has to outlive any advertisement shown during the test.
    ScriptedAdPresenter presenter;
};

TEST_F(FarmMeadowYardTest, ThePadGivesStoneTheTrashCanEmptiesTheBackpackAndTheStandKeepsOnePlank) {
    ASSERT_TRUE(StartYard());
    ThingConfig* stone = Kind("Things/Stone");
    BackPackController* backpack = Backpack();

    auto* pad = Find<SpawnTrigger>();
    ASSERT_TRUE(pad);
    StandAt(pad->transform()->position());
    // 2 s at one stone per 0.4 s gives 5. The bounds of 4 and 6 allow for the frames already spent
    // arriving and for where the interval starts.
    Steps(static_cast<int>(2 / DT), DT);
    EXPECT_GE(backpack->CountOfThings(stone), 4) << "about one stone every 0.4 s";
    EXPECT_LE(backpack->CountOfThings(stone), 6);

    auto* trash = Find<TrashCanTrigger>();
    ASSERT_TRUE(trash);
    StandAt(trash->transform()->position() + Vector3(1.3f, 0, 0));
    // The emptied backpack also matters further down, where the plank count must start from zero.
    EXPECT_TRUE(StepUntil([&] { return backpack->IsEmpty(); }, 200)) << "thrown away while standing there";
    EXPECT_GT(trash->DroppedThingsCount(), 0);

    auto* stand = Find<ColoringTrigger>();
    ASSERT_TRUE(stand);
    ThingConfig* planks = Kind("Things/Planks");
    // Two planks are given so that the one left over proves the stand took exactly one. The 60
    // frames (2.4 s) spent there leave time for a second, wrong take to show.
    backpack->AddThing(planks->CrateOne(PlayerPosition(), platform::IdentityRotation(), Vector3(1)), false);
    backpack->AddThing(planks->CrateOne(PlayerPosition(), platform::IdentityRotation(), Vector3(1)), false);
    StandAt(stand->transform()->position() - Vector3(0, 0.95f, 1), 60);
    EXPECT_FALSE(stand->IsNeedOne());
    EXPECT_EQ(backpack->CountOfThings(planks), 1) << "one plank, once";
    ASSERT_TRUE(stand->KeptThing());
    EXPECT_EQ(stand->KeptThing()->Parent(), stand->transform());
}

TEST_F(FarmMeadowYardTest, AWatchedAdvertisementFillsTheGeneratorInBurstsAndTheOfferWaitsOutItsCoolDown) {
    ASSERT_TRUE(StartYard());
    auto* generator = Find<ResourcesGenerator>();
    ASSERT_TRUE(generator);
    ResourceGeneratorUIElement* widget = generator->OfferWidget();
    ASSERT_TRUE(widget);
    EXPECT_EQ(generator->ItemsPerAsk(), 50);
    EXPECT_EQ(widget->CurrentState(), ShowState::ShowPlus);
    ASSERT_TRUE(generator->ExampleVisual());
    EXPECT_TRUE(generator->ExampleVisual()->activeSelf()) << "an example stone while empty and ready";

    // Into the offer area, clear of the pick-up trigger.
    StandAt(generator->transform()->position() + Vector3(2.4f, 0, -0.5f), 30);
    EXPECT_GT(widget->mineGroup->alpha(), 0.9f) << "the offer shows";
    // One report after 30 frames in the area: the offer is logged when it appears, not on each
    // frame it is visible.
    EXPECT_EQ(OffersReported(), 1);

    ASSERT_TRUE(Claim([&] { widget->OnPressReward(); }));
    EXPECT_EQ(widget->CurrentState(), ShowState::ShowTimer) << "the timer from the first thing on";
    EXPECT_TRUE(StepUntil([&] { return generator->StoredCount() == 50; }, 200));
    EXPECT_TRUE(generator->AbleAddThings()) << "50 + 50 stays within 100: only the cool-down holds the next grant";
    EXPECT_TRUE(generator->ExampleVisual()->activeSelf()) << "shown at the grant's start, it stays through it";

    // On the pick-up pad the player takes one stone a step until the backpack is full.
    BackPackController* backpack = Backpack();
    // Just 2 frames pass before the count is read, so that nearly all of the measured second is
    // still ahead: 1 s at 0.2 s a stone is 5, give or take one.
    StandAt(generator->processingTrigger->transform()->position() - Vector3(0, 0.5f, 0), 2);
    const int before = backpack->Count();
    Steps(static_cast<int>(1 / DT), DT);
    EXPECT_NEAR(backpack->Count() - before, 5, 1) << "one per 0.2 s";
    EXPECT_FALSE(generator->ExampleVisual()->activeSelf()) << "gone once a stone was taken";
    ASSERT_TRUE(StepUntil([&] { return backpack->IsFull(); }, 400));
    // Holds because the backpack was empty at first and took stones from nowhere else, so its full
    // load is exactly what the generator lost.
    EXPECT_EQ(generator->StoredCount(), 50 - backpack->MaxThingsCount());

    EXPECT_EQ(widget->CurrentState(), ShowState::ShowTimer) << "still cooling down";
    EXPECT_GT(generator->NextAskTime(), 30);
    ASSERT_TRUE(StepUntil([&] { return widget->CurrentState() == ShowState::ShowPlus; }, 4000));
    EXPECT_LE(generator->NextAskTime(), 0);
}

TEST_F(FarmMeadowYardTest, TheGeneratorCountSurvivesInItsRecordAndATamperedCountIsCut) {
    ASSERT_TRUE(StartYard());
    auto* generator = Find<ResourcesGenerator>();
    ASSERT_TRUE(generator);
    EXPECT_EQ(generator->GetSaveName(), "RGn_Things/Stone");
    EXPECT_EQ(generator->GetMask(), 32) << "the generators section";
    EXPECT_EQ(Find<FarmController>()->GetMask(), 64) << "the farms section";
    ASSERT_TRUE(Claim([&] { generator->OfferWidget()->OnPressReward(); }));
    ASSERT_TRUE(StepUntil([&] { return generator->StoredCount() == 50; }, 200));
    // Brings the live count into the save record; the record is looked up afterwards and must say
    // 50.
    generator->UpdateSavableData();
    GameSaveData* data = generator->GetSpecificSaveData();
    ASSERT_TRUE(data && data->ResourceGenerators);
    auto record = data->ResourceGenerators->Find(generator->GetSaveName());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Count, 50);

    // Read back from the bytes, as the save reader does.
    BinaryRecordWriter writer;
    record->Write(writer);
    // The count takes two bytes with the low one first, so 50 is written as 50, 0.
    ASSERT_EQ(writer.Bytes(), (std::vector<uint8_t>{50, 0}));
    BinaryRecordReader reader(writer.Bytes());
    ItemsCountSaveData readBack;
    readBack.Load(reader);
    EXPECT_EQ(readBack.Count, 50);

    // Emptied first, so that whatever is stored after loading can come only from the record and
    // not from the earlier grant.
    while (!generator->IsEmpty())
        generator->GetThing(nullptr);
    // Changes the record that the save data itself holds, so the load below sees 999 and must cut
    // it to the capacity. The log capture has to exist before that load to catch its warning.
    record->Count = 999;
    platform::LogCapture log;
    generator->Load();
    EXPECT_EQ(generator->StoredCount(), generator->maxItemsCount);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "above the capacity"));
}

TEST_F(FarmMeadowYardTest, TheRemoteCountOfTheLevelSetsTheGrantAndRaisesTheCapacity) {
    ASSERT_TRUE(StartYardWithRemote(
        [] { Game::AbController()->Apply(R"({"generatorsData": [{"levels": [4], "count": 70}]})"); }));
    auto* generator = Find<ResourcesGenerator>();
    ASSERT_TRUE(generator);
    // 70 replaces the 50 of a start without remote texts, because the saved level index 4 is in
    // the entry's list.
    EXPECT_EQ(generator->ItemsPerAsk(), 70);
    EXPECT_EQ(generator->maxItemsCount, 120);
    auto* plus = generator->OfferWidget()->plusText.Get();
    ASSERT_TRUE(plus);
    EXPECT_EQ(plus->text(), "+70");
}

TEST_F(FarmMeadowYardTest, WithGeneratorRewardsSwitchedOffRemotelyTheGeneratorIsNotThere) {
    ASSERT_TRUE(StartYardWithRemote([] { Game::RewardedController()->info.UseGenerators = false; }));
    EXPECT_EQ(Find<ResourcesGenerator>(), nullptr);
    // Passing true includes inactive objects. Together with the null above, it shows that the
    // generator is in the scene but switched off.
    auto* generator = platform::Scene::FindObjectOfType<ResourcesGenerator>(true);
    ASSERT_TRUE(generator);
    EXPECT_FALSE(generator->gameObject()->activeInHierarchy());
    EXPECT_EQ(generator->OfferWidget(), nullptr);
    EXPECT_TRUE(generator->IsEmpty()) << "nothing loaded for it";
}

TEST_F(FarmMeadowYardTest, TheFarmsPanelShowsItsFillingBesideTheFarm) {
    ASSERT_TRUE(StartYard());
    auto* farm = Find<FarmController>();
    ASSERT_TRUE(farm);
    FarmSizePanel* panel = farm->SizePanel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "hidden until the player comes";
    Fill(farm, 12);
    // 30 frames (1.2 s) cover the panel's fade-in, which the opacity check below relies on.
    StandAt(farm->transform()->position() - Vector3(0, 0, 3.2f), 30);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->inCountText->text(), "12");
    EXPECT_EQ(panel->maxCountText->text(), "/" + std::to_string(farm->MaxThingsCount()));
    EXPECT_GT(panel->selfCanvas->alpha(), 0.9f);

    // Far enough away to count as leaving; 40 frames (1.6 s) let the fade finish, since the
    // panel's object is switched off only after it.
    StandAt(farm->transform()->position() - Vector3(0, 0, 9), 40);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "faded out and off once the player left";
}

// What the player sees: the yard's pieces at work; the frames go to out/.
TEST_F(FarmMeadowYardTest, ScreenshotsOfTheYard) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartYard());
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;

    auto* generator = Find<ResourcesGenerator>();
    StandAt(generator->transform()->position() + Vector3(2.4f, 0, -0.5f), 30);
    ASSERT_TRUE(TakeScreenshot(engine, DT, "yard-generator-offer.png", pixels, width, height));
    ASSERT_TRUE(Claim([&] { generator->OfferWidget()->OnPressReward(); }));
    // 1.6 s for the bursts to put stones on the generator before the picture is taken.
    Steps(40, DT);
    ASSERT_TRUE(TakeScreenshot(engine, DT, "yard-generator-filled.png", pixels, width, height));

    auto* pad = Find<SpawnTrigger>();
    StandAt(pad->transform()->position(), 1);
    // 4 s on the pad collects about 10 stones if the backpack has room, giving the trash can
    // something to take.
    Steps(static_cast<int>(4 / DT), DT);
    auto* trash = Find<TrashCanTrigger>();
    // A stay of 6 frames (0.24 s) keeps the picture close to the player's arrival; a long wait
    // would show an emptied backpack.
    StandAt(trash->transform()->position() + Vector3(1.3f, 0, 0), 6);
    ASSERT_TRUE(TakeScreenshot(engine, DT, "yard-trash-can.png", pixels, width, height));

    auto* farm = Find<FarmController>();
    Fill(farm, 12);
    StandAt(farm->transform()->position() - Vector3(0, 0, 3.2f), 30);
    ASSERT_TRUE(TakeScreenshot(engine, DT, "yard-farm-panel.png", pixels, width, height));
}

}  // namespace
