/*
 * Exercises the widgets that offer a reward for an advertisement, together with the countdown text
 * and a fill line. A test builds a widget by hand, gives it an owner (a stub or a callback), then
 * presses or switches it and reads its state, its alphas and what the owner received. Presses go
 * through the game's shared RewardedController to a scripted presenter that ends the advertisement
 * as the test chose. A reward has to be ready before a press can open anything, so WaitReady comes
 * before Watch.
 */
#include "ScriptedAdPresenter.h"
#include "economy/TestAssets.h"
#include "frame/GameFixture.h"
#include "frame/kit/TovikApp.h"
#include "frame/kit/VxManager.h"
#include "frame/landscape/LandscapeZoneConfig.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/KitStandIn.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "player/units/UserUnit.h"
#include "progression/RewardedController.h"
#include "ui/widgets/FactoryUpgradeUIElement.h"
#include "ui/widgets/FillLineUIElement.h"
#include "ui/widgets/IAdvertisementBonus.h"
#include "ui/widgets/IResourceGenerator.h"
#include "ui/widgets/ResourceGeneratorUIElement.h"
#include "ui/widgets/RewardedFlowingUIElement.h"

#include <string>

using namespace platform;
using RewardType = RewardedController::RewardType;
using test_assets::Add;

namespace {

// An owner whose room the test switches by hand and which counts the rewards it is given. The 5
// items per ask are what the widget prints as "+5".
class Generator : public IResourceGenerator {
public:
    int ItemsPerAsk() const override { return 5; }
    Sprite* Icon() const override { return nullptr; }
    bool AbleAddThings() const override { return room; }
    void AddThings() override { ++added; }
    bool room = true;
    int added = 0;
};

// An owner whose bonus starts with a watched advertisement, or when the test sets the flag as if
// one had been watched earlier.
class Bonus : public IAdvertisementBonus {
public:
    bool BonusActive() const override { return active; }
    void ApplyAdvertisement() override { active = true; }
    bool active = false;
};

// Widgets built as the templates build them, a player in a landscape zone and the kit's advertisement stand-in.
class OfferWidgetsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        TweenSystem::Get();
        // The short advertisement and the presenter are set up before the app and the game are
        // initialised, so the first press already meets the script.
        folders.data.Write("kit_settings.json", R"({"rewardedSeconds": 0.1})");
        VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
        TovikApp::init();
        Game::Init();
        GameObject* player = GameObject::Create("Player");
        player->AddComponent<UserUnit>();
        // The player stands in this zone: a widget given the same zone may show, one given another
        // must stay hidden.
        zone = Add<LandscapeZoneConfig>("Zones/Meadow");
        player->AddComponent<InLandscapeZoneCharacter>()->SetCurrentLandscapeZone(zone);
    }
    // A face: a group object with a text object under it.
    static CanvasGroup* Face(GameObject* parent, const char* name, Ref<Text>& text) {
        GameObject* face = GameObject::Create(name);
        face->transform()->SetParent(parent->transform());
        GameObject* label = GameObject::Create(std::string(name) + "Text");
        label->transform()->SetParent(face->transform());
        text = label->AddComponent<Text>();
        return face->AddComponent<CanvasGroup>();
    }
    // T needs a mineGroup field. It is filled here because a widget without its group logs an
    // error when its interactability is set.
    template <class T>
    T* Widget() {
        GameObject* go = GameObject::Create("Widget");
        auto* group = go->AddComponent<CanvasGroup>();
        auto* widget = go->AddComponent<T>();
        widget->mineGroup = group;
        return widget;
    }
    // Chooses how the advertisement will end before the press opens it, then steps until nothing
    // is showing. A press that opens nothing passes too, so callers check the owner's count
    // afterwards.
    void Watch(AdAction action, const std::function<void()>& press) {
        RewardedController* rewarded = Game::RewardedController();
        presenter.action = action;
        press();
        ASSERT_TRUE(StepUntil([&] { return !rewarded->IsShowing(); }, 2000));
    }
    // A failed ASSERT in this helper leaves the helper but not the test that called it.
    void WaitReady(RewardType type) {
        ASSERT_TRUE(StepUntil([&] { return Game::RewardedController()->RewardReady(type); }, 2000));
    }

    // The kit is given this object's address, so it is a member of the fixture and outlives the
    // test body.
    ScriptedAdPresenter presenter;
    LandscapeZoneConfig* zone = nullptr;
};

TEST_F(OfferWidgetsTest, TimeTextIsMinutesAndSecondsTruncated) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are dropped: 75.9 s is 1 min 15.9 s and gives 01:15, and 3599.9 s stays at 59:59
    // where rounding would give 60:00. There is no hours part, so 6000 s reads as 100 minutes.
    for (const Case& c : {Case{75.9f, "01:15"}, Case{5, "00:05"}, Case{600, "10:00"}, Case{0, "00:00"},
                          Case{0.99f, "00:00"}, Case{3599.9f, "59:59"}, Case{6000, "100:00"}})
        EXPECT_EQ(TicketsUIElementBase::TimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(OfferWidgetsTest, FactoryWidgetSwitchesFacesAndShowsOnlyInItsZone) {
    auto* widget = Widget<FactoryUpgradeUIElement>();
    widget->plusGroup = Face(widget->gameObject(), "Plus", widget->plusText);
    widget->timerGroup = Face(widget->gameObject(), "Timer", widget->timerText);
    Bonus bonus;
    // The cave is not where the player stands, so the Show below must leave the widget's own group
    // at alpha 0. Its faces still switch while it is hidden.
    widget->Initialize(&bonus, Add<LandscapeZoneConfig>("Zones/Cave"));
    widget->HideImmediatelly();
    EXPECT_EQ(widget->CurrentState(), FactoryUpgradeUIElement::ShowState::ShowPlus);
    EXPECT_FLOAT_EQ(widget->plusGroup->alpha(), 1);
    EXPECT_FLOAT_EQ(widget->timerGroup->alpha(), 0);
    EXPECT_FALSE(widget->timerText->gameObject()->activeSelf());

    widget->Show();
    Steps(30);
    EXPECT_FALSE(widget->Interactable()) << "the player is in another zone";
    EXPECT_FLOAT_EQ(widget->mineGroup->alpha(), 0);

    widget->ShowDelay(75.9f);
    widget->SetCurrentState(FactoryUpgradeUIElement::ShowState::ShowTimer);  // again: fades in once more
    Steps(30);
    EXPECT_EQ(widget->timerText->text(), "01:15");
    EXPECT_FLOAT_EQ(widget->timerGroup->alpha(), 1);
    EXPECT_FLOAT_EQ(widget->plusGroup->alpha(), 0);
    EXPECT_FALSE(widget->plusGroup->gameObject()->activeSelf()) << "the faded-out face switches off";

    widget->ProceedAfterTimer();
    // The incoming face is switched on before its fade, or the fade could not be seen; the
    // outgoing one is switched off after its own fade, so that is checked 30 steps later.
    EXPECT_TRUE(widget->plusGroup->gameObject()->activeSelf());
    Steps(30);
    EXPECT_FLOAT_EQ(widget->plusGroup->alpha(), 1);
    EXPECT_FALSE(widget->timerGroup->gameObject()->activeSelf());

    // Initialize asks the owner for its state and picks the face from it, so a widget set up
    // during a running bonus opens on the timer.
    bonus.active = true;
    widget->Initialize(&bonus, zone);
    EXPECT_EQ(widget->CurrentState(), FactoryUpgradeUIElement::ShowState::ShowTimer) << "a bonus already running";
    // Unlike a fade, this switches the object off at once, with no step in between.
    widget->HideAll();
    EXPECT_FALSE(widget->gameObject()->activeSelf());
}

TEST_F(OfferWidgetsTest, GeneratorWidgetStartsFullWithoutRoomAndIgnoresPressesRightAfterAReward) {
    auto* widget = Widget<ResourceGeneratorUIElement>();
    widget->plusGroup = Face(widget->gameObject(), "Plus", widget->plusText);
    widget->fullGroup = Face(widget->gameObject(), "Full", widget->fullText);
    widget->timerGroup = Face(widget->gameObject(), "Timer", widget->timerText);
    Generator generator;
    // Room is taken away before Initialize, which chooses the starting face. The plus text is
    // filled in even though the full face is the one on show.
    generator.room = false;
    widget->Initialize(&generator, RewardType::GenerateResources, zone);
    EXPECT_EQ(widget->CurrentState(), ResourceGeneratorUIElement::ShowState::ShowFull);
    EXPECT_EQ(widget->plusText->text(), "+5");
    widget->Show();
    EXPECT_TRUE(widget->Interactable());
    // With the advertisement ready, the missing room is the one thing left that can refuse the
    // press.
    WaitReady(RewardType::GenerateResources);
    widget->OnPressReward();
    EXPECT_FALSE(Game::RewardedController()->IsShowing()) << "no room: the not-ready hint, no advertisement";

    generator.room = true;
    // The owner reports its new room with this call, and the face turns from full to plus.
    widget->ProceedAbleGetThing();
    EXPECT_EQ(widget->CurrentState(), ResourceGeneratorUIElement::ShowState::ShowPlus);
    Watch(AdAction::Close, [&] { widget->OnPressReward(); });
    EXPECT_EQ(generator.added, 0) << "an advertisement closed early gives nothing";
    // Readiness is waited for again, so that a refused press cannot be mistaken for a reward that
    // was not paid.
    WaitReady(RewardType::GenerateResources);
    Watch(AdAction::Claim, [&] { widget->OnPressReward(); });
    EXPECT_EQ(generator.added, 1);
    widget->OnPressReward();
    EXPECT_FALSE(Game::RewardedController()->IsShowing()) << "a press within 1 s of the reward is ignored";

    widget->ShowDelay(5);
    EXPECT_EQ(widget->timerText->text(), "00:05");
    generator.room = false;
    // The end of the timer leads back to plus or full depending on the room at that moment; here
    // there is none.
    widget->ProceedAfterTimer();
    EXPECT_EQ(widget->CurrentState(), ResourceGeneratorUIElement::ShowState::ShowFull);
}

TEST_F(OfferWidgetsTest, FlowingButtonCallsItsOwnerOnlyForAWatchedAdvertisement) {
    GameObject* go = GameObject::Create("Button");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* button = go->AddComponent<RewardedFlowingUIElement>();
    button->selfGroup = group;
    button->descriptionText = GameObject::Create("Label")->AddComponent<Text>();
    int completed = 0;
    button->Initialize("x2 blocks", RewardType::EnchantedTool, [&] { ++completed; });
    // Deactivate and Show switch the object at once, while Hide further down needs steps to fade
    // first.
    button->Deactivate();
    EXPECT_FALSE(go->activeSelf());
    button->Show();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(button->descriptionText->text(), "x2 blocks");
    WaitReady(RewardType::EnchantedTool);
    Watch(AdAction::Close, [&] { button->OnPressReward(); });
    EXPECT_EQ(completed, 0);
    WaitReady(RewardType::EnchantedTool);
    Watch(AdAction::Claim, [&] { button->OnPressReward(); });
    EXPECT_EQ(completed, 1);
    button->Hide();
    Steps(30);
    EXPECT_FALSE(go->activeSelf()) << "off once faded out";
}

TEST_F(OfferWidgetsTest, FillLineShowsItsShareAndAMissingGroupIsReported) {
    GameObject* go = GameObject::Create("Line");
    auto* line = go->AddComponent<FillLineUIElement>();
    line->selfImage = GameObject::Create("Fill")->AddComponent<Image>();
    // The fill is value over maximum: 3 / 12 = 0.25. SetValue keeps the 12, so 6 gives 0.5.
    line->Initialize(3, 12);
    EXPECT_FLOAT_EQ(line->selfImage->fillAmount(), 0.25f);
    line->SetValue(6);
    EXPECT_FLOAT_EQ(line->selfImage->fillAmount(), 0.5f);
    // Capturing starts here, so the count of one covers just the set-up with a maximum of 0.
    LogCapture log;
    line->Initialize(3, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FLOAT_EQ(line->selfImage->fillAmount(), 0) << "no division by zero";

    // The object's name is part of the expected message, which is how a maintainer finds the badly
    // built widget.
    auto* widget = GameObject::Create("Bare")->AddComponent<RewardedFlowingUIElement>();
    widget->SetInteractable(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Minegroup on gameobject Bare are null!"));
}

}  // namespace
