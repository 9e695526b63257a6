/*
 * Tests the interface elements that lie over the game: widgets that follow world objects, the fade
 * cover with its advertisement notices, and the money counter with its flying coins. All of them
 * share a canvas on a fixed 720 by 1280 screen, and the later fixtures build on the first. Much of
 * the behaviour depends on time, so the tests step in known amounts and check just before and just
 * after something is due. The fade cover and the money counter report back through callbacks and
 * events, which are counted to catch missing or repeated calls.
 */
#include "ScriptedAdPresenter.h"
#include "frame/GameFixture.h"
#include "frame/kit/TovikApp.h"
#include "frame/kit/VxManager.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/services/KitStandIn.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "progression/AdsFadeController.h"
#include "progression/RewardedController.h"
#include "progression/ads/AdsFadePanelBase.h"
#include "progression/ads/AdsFadePanelBig.h"
#include "progression/ads/AdsFadePanelSmall.h"
#include "ui/FadeUI.h"
#include "ui/panels/money/MoneyInfoBlock.h"
#include "ui/widgets/UiObjectInfosPanel.h"

using namespace platform;

namespace {

class UiRootTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The screen size is fixed before the canvas is created, so positions do not depend on the
        // machine's display.
        UiSystem::Get().SetScreenSizeSource([] { return Vector2(720, 1280); });
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
    }
    Camera* MakeCamera(Vector3 position) {
        auto* go = GameObject::Create("Camera");
        // The tag makes this the main camera, which is how the panel under test can find it
        // without being given a reference.
        go->SetTag("MainCamera");
        go->transform()->SetPosition(position);
        return go->AddComponent<Camera>();
    }
    // Anchors at opposite corners with no extra size make the rectangle fill its parent, so it
    // follows the size of the canvas.
    RectTransform* Stretched(const char* name, Transform* parent) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent, false);
        auto* rect = go->AddComponent<RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        return rect;
    }
    // Writes a template with a single object and loads it back. The components arrive as a ready
    // JSON array and are inserted unchanged, and the name serves as both file name and object
    // name.
    Template* WriteTemplate(const std::string& name, const std::string& components) {
        folders.resources.Write(
            name + ".json", R"({"object": {"id": 1, "name": ")" + name + R"(", "components": )" + components + "}}");
        return Resources::LoadTemplate(name);
    }
    GameObject* canvas = nullptr;
};

// --- widgets over world objects

TEST_F(UiRootTest, WidgetsStayOnTheirTargetsAsTheCameraMoves) {
    Camera* camera = MakeCamera({0, 5, -10});
    auto* panel = Stretched("Infos", canvas->transform())->gameObject()->AddComponent<UiObjectInfosPanel>();
    Template* widget = WriteTemplate("Widget", R"([{"type": "RectTransform"}])");
    GameObject* unit = GameObject::Create("Unit");
    unit->transform()->SetPosition({2, 0, 3});
    GameObject* bar = panel->AddElement(widget, unit->transform(), false, {0, 2.8f, 0});
    GameObject* badge = panel->AddElement(widget, unit->transform(), false, {0, 0, 0});
    ASSERT_TRUE(bar && badge);

    // Works out the right place independently: the world point becomes a screen point through the
    // camera, then a local point of the panel's rectangle.
    auto expected = [&](Vector3 world) {
        Vector3 screen = camera->WorldToScreenPoint(world);
        Vector2 local;
        panel->rectTransform->ScreenPointToLocalPoint({screen.x, screen.y}, local);
        return local;
    };
    // Without this first layout the panel's rectangle has no proper size, and the screen point
    // could not be converted correctly.
    engine.Step(0.02);  // the canvas is laid out once
    for (Vector3 cameraPosition : {Vector3(0, 5, -10), Vector3(3, 6, -8), Vector3(-4, 2, -12)}) {
        camera->transform()->SetPosition(cameraPosition);
        engine.Step(0.02);
        Vector2 barAt = expected({2, 2.8f, 3}), badgeAt = expected({2, 0, 3});
        EXPECT_NEAR(bar->transform()->localPosition().x, barAt.x, 0.01f);
        EXPECT_NEAR(bar->transform()->localPosition().y, barAt.y, 0.01f);
        EXPECT_NEAR(badge->transform()->localPosition().x, badgeAt.x, 0.01f);
        EXPECT_NEAR(badge->transform()->localPosition().y, badgeAt.y, 0.01f);
        EXPECT_GT(barAt.y, badgeAt.y);
    }

    // These references turn false once their objects are destroyed, so they can be tested later.
    // The plain pointers could not.
    Ref<GameObject> barRef(bar), badgeRef(badge);
    // Removing the target must also remove its widgets. Two frames leave time for the unit to go
    // and for the panel to notice and clean up.
    Destroy(unit);
    engine.Step(0.02);
    engine.Step(0.02);
    EXPECT_TRUE(panel->elements.empty());
    EXPECT_FALSE(barRef);
    EXPECT_FALSE(badgeRef);
}

// The flag given to AddElement decides the parent: true puts the widget under the joystick
// overlay, false directly under the panel.
TEST_F(UiRootTest, RemoveElementDropsEveryEntryOfTheWidgetAndOverlayWidgetsGoUnderTheOverlay) {
    MakeCamera({0, 5, -10});
    RectTransform* rect = Stretched("Infos", canvas->transform());
    auto* panel = rect->gameObject()->AddComponent<UiObjectInfosPanel>();
    panel->joystickOverlayTransform = Stretched("Overlay", rect->transform())->transform();
    Template* widget = WriteTemplate("Widget", R"([{"type": "RectTransform"}])");
    GameObject* unit = GameObject::Create("Unit");
    GameObject* over = panel->AddElement(widget, unit->transform(), true, Vector3(0));
    GameObject* under = panel->AddElement(widget, unit->transform(), false, Vector3(0));
    EXPECT_EQ(over->transform()->parent(), panel->joystickOverlayTransform.Get());
    EXPECT_EQ(under->transform()->parent(), panel->transform());
    // The first entry belongs to the overlay widget, so that widget is now listed twice. Removing
    // only one entry would leave the panel tracking a destroyed object.
    panel->elements.push_back(panel->elements.front());  // the same widget tracked twice
    Ref<GameObject> overRef(over);
    panel->RemoveElement(over);
    engine.Step(0.02);
    ASSERT_EQ(panel->elements.size(), 1u);
    EXPECT_EQ(panel->elements[0].Element.Get(), under);
    EXPECT_FALSE(overRef);
}

// --- fade overlay

class TestAdsPanel : public AdsFadePanelBase {
public:
    void OnShowed() override {}
};

class FadeUITest : public UiRootTest {
protected:
    // Builds a cover with the given number of notice panels and a plain block. It is handed over
    // inactive, since showing it is what must activate it.
    FadeUI* MakeFade(int panels) {
        GameObject* go = GameObject::Create("Fade");
        auto* fade = go->AddComponent<FadeUI>();
        fade->canvasGroup = go->AddComponent<CanvasGroup>();
        fade->simpleBlock = GameObject::Create("Block");
        fade->simpleBlock->transform()->SetParent(go->transform(), false);
        for (int i = 0; i < panels; ++i) {
            GameObject* p = GameObject::Create("Panel");
            p->transform()->SetParent(go->transform(), false);
            fade->adsPanels.emplace_back(p->AddComponent<TestAdsPanel>());
        }
        go->SetActive(false);
        return fade;
    }
    // Gives the index of the first active notice panel, or -1 when none is shown, which matches
    // the value the test table uses for a plain fade.
    int ShownPanel(FadeUI* fade) {
        for (size_t i = 0; i < fade->adsPanels.size(); ++i)
            if (fade->adsPanels[i]->gameObject()->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    ScriptedAdPresenter presenter;
};

// Show fades first and waits afterwards, while Hide waits first and then fades. In both, the fade
// follows the game's speed and the wait does not.
TEST_F(FadeUITest, ShowFadesOnScaledTimeThenWaitsRealTime) {
    FadeUI* fade = MakeFade(0);
    Time::SetTimeScale(0.5f);  // the 0.5 s fade takes 1 s of real time, the 0.2 s wait stays 0.2 s
    int called = 0;
    fade->Show([&] { ++called; }, 0.2f, 0.5f, false);
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    EXPECT_FALSE(fade->canvasGroup->blocksRaycasts);
    // Half a second of real time is 0.25 s of game time, half of the 0.5 s fade, so the alpha is
    // about 0.5.
    Steps(5, 0.1);
    EXPECT_NEAR(fade->canvasGroup->alpha(), 0.5f, 0.06f);
    Steps(5, 0.1);
    EXPECT_FLOAT_EQ(fade->canvasGroup->alpha(), 1);
    EXPECT_EQ(called, 0);
    // The cover is opaque, and 0.1 s of the 0.2 s wait has passed, so the callback is not due yet.
    // Two more steps take it past the end.
    Steps(1, 0.1);
    EXPECT_EQ(called, 0);
    Steps(2, 0.1);
    EXPECT_EQ(called, 1);

    int hidden = 0;
    fade->Hide([&] { ++hidden; }, 0.2f, 0.5f);  // real wait, then a scaled fade of 1 s real
    Steps(2, 0.1);
    EXPECT_FLOAT_EQ(fade->canvasGroup->alpha(), 1);
    Steps(12, 0.1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(fade->gameObject()->activeSelf());

    // A hidden cover has no fade to run. The callback must still come, or code waiting for it
    // would never continue.
    fade->Hide([&] { ++hidden; }, 1, 1);  // inactive: at once
    EXPECT_EQ(hidden, 2);
}

// The callback would be due after 0.5 s. The cover is removed at 0.2 s and a further second is
// stepped, so an unfinished fade that was still running would show up here.
TEST_F(FadeUITest, DeactivateWhileFadingRemovesTheCoverWithoutCallbacks) {
    FadeUI* fade = MakeFade(0);
    int called = 0;
    fade->Show([&] { ++called; }, 0, 0.5f, true);
    Steps(2, 0.1);
    fade->Deactivate();
    EXPECT_FALSE(fade->gameObject()->activeSelf());
    Steps(10, 0.1);
    EXPECT_EQ(called, 0);
}

// The cover is shown before the advertisement and must be gone by the time the caller gets its
// answer. A cover that stayed after an early close would block the game, so both endings are
// tried.
TEST_F(FadeUITest, TheGameOverlayGoesWhenARewardedAdvertisementClosesEarnedOrNot) {
    folders.data.Write("kit_settings.json", R"({"rewardedSeconds": 0.2})");
    VxManager::Instance().Kit().Ads().SetPresenter(&presenter);
    TovikApp::init();
    Game::Init();
    FadeUI* fade = Game::FadeUI();
    RewardedController* rewarded = Game::RewardedController();
    ASSERT_TRUE(fade && rewarded);
    for (AdAction action : {AdAction::Close, AdAction::Claim}) {
        fade->Show(nullptr, 0, 0.1f, true);
        // Readiness is awaited in each round, because the advertisement used in the first round
        // has to be replaced before the second one can open.
        ASSERT_TRUE(StepUntil([&] { return rewarded->RewardReady(RewardedController::RewardType::Pet); }));
        presenter.action = action;
        bool answered = false;
        rewarded->ShowRewarded(RewardedController::RewardType::Pet, [&](bool) { answered = true; });
        EXPECT_TRUE(fade->gameObject()->activeSelf());
        ASSERT_TRUE(StepUntil([&] { return answered; }));
        EXPECT_FALSE(fade->gameObject()->activeSelf());
    }
}

// The first notice uses adsWindowType and limits it to the last panel, so type 5 with three panels
// shows panel 2, and the next type of 7 in that row is ignored. Later notices use nextAdsType
// without a limit, so 7 falls back to the plain fade. Negative types and an empty list do so as
// well.
TEST_F(FadeUITest, AdsCoverChoosesItsPanelOrFallsBackToThePlainFade) {
    Game::Init();
    AdsFadeController* settings = Game::AdsFadeController();
    ASSERT_NE(settings, nullptr);
    struct Case {
        const char* name;
        int panels, windowType, nextType;
        bool showedOnce;
        int expectedPanel;  // -1: plain fade
    };
    const Case cases[] = {
        {"past the end takes the last", 3, 5, 7, false, 2},       {"later notices use the next type", 3, 0, 1, true, 1},
        {"a next type past the end is plain", 3, 5, 7, true, -1}, {"a negative next type is plain", 3, 0, -1, true, -1},
        {"a negative first type is plain", 3, -1, 0, false, -1},  {"no panels is plain", 0, 0, 0, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->data.showAdsFade = true;
        settings->data.adsWindowType = c.windowType;
        settings->data.nextAdsType = c.nextType;
        // The controller remembers that a notice has been shown, so the flag is set for every row.
        // Otherwise one row would change the choice made in the next.
        settings->SetShowedOnce(c.showedOnce);
        FadeUI* fade = MakeFade(c.panels);
        int called = 0;
        fade->ShowAds([&] { ++called; }, 0.1f, 0.5f);
        EXPECT_TRUE(fade->canvasGroup->blocksRaycasts);
        EXPECT_EQ(ShownPanel(fade), c.expectedPanel);
        EXPECT_EQ(fade->simpleBlock->activeSelf(), c.expectedPanel < 0);
        // The 0.8 s is longer than the fade of 0.5 s and the wait of 0.1 s together, so a plain
        // fade has finished by now.
        Steps(8, 0.1);
        // The plain fade calls back after its fade and wait; a panel calls back when its countdown ends.
        EXPECT_EQ(called, c.expectedPanel < 0 ? 1 : 0);
        if (c.expectedPanel >= 0) {
            EXPECT_TRUE(settings->ShowedOnce());
            // Stands in for the end of the countdown and must lead to the callback exactly once.
            fade->adsPanels[static_cast<size_t>(c.expectedPanel)]->ShowAds();
            EXPECT_EQ(called, 1);
        }
        // The next row builds a cover of its own, so the old one is removed together with its
        // panels.
        Destroy(fade->gameObject());
    }
}

// Uses the authored cover, where the first notice takes the big panel and the next takes the small
// one, because nextAdsType is set to 1.
TEST_F(FadeUITest, AuthoredOverlayCountsDownOnItsBigPanelFirstThenOnTheSmallOne) {
    UseGameResources();
    TovikApp::init();
    Game::Init();
    FadeUI* fade = Game::FadeUI();
    ASSERT_TRUE(fade);
    ASSERT_EQ(fade->adsPanels.size(), 2u);
    auto* big = dynamic_cast<AdsFadePanelBig*>(fade->adsPanels[0].Get());
    auto* small = dynamic_cast<AdsFadePanelSmall*>(fade->adsPanels[1].Get());
    ASSERT_TRUE(big && small);
    // This is a reference to the controller's own settings, so the assignments below take effect
    // for the game. Resetting them first removes whatever the authored resources had set.
    AdsFadeRemoteInfo& settings = Game::AdsFadeController()->data;
    settings = AdsFadeRemoteInfo{};
    settings.nextAdsType = 1;
    settings.nextAdsReadDelay = 2;

    int requested = 0;
    fade->ShowAds([&] { ++requested; }, 0.1f, 0.5f);
    EXPECT_TRUE(big->gameObject()->activeSelf());
    EXPECT_FALSE(small->gameObject()->activeSelf());
    EXPECT_TRUE(big->timerBlock->activeSelf());
    Steps(10, 0.1);  // the appear animation plays, then the count starts
    EXPECT_TRUE(big->update) << "the animation's event started the count";
    // The image shows the part that is left. Two seconds have passed since the start, and the
    // count has run for about 1.6 s of them, so (3 - 1.6) / 3 is about 0.47.
    Steps(10, 0.1);
    EXPECT_NEAR(big->timeImage->fillAmount(), 0.47f, 0.05f) << "1.6 s of a 3 s count";
    // The count began about 0.4 s in and should end near 3.4 s. At 3.3 s nothing has been
    // requested; at 3.5 s the request has been made.
    Steps(13, 0.1);
    EXPECT_EQ(requested, 0);
    Steps(2, 0.1);
    EXPECT_EQ(requested, 1);
    // Closes the first notice so that the second one starts from a hidden cover. The controller
    // still knows that one has been shown.
    fade->Deactivate();

    fade->ShowAds([&] { ++requested; }, 0.1f, 0.5f);
    EXPECT_FALSE(big->gameObject()->activeSelf());
    EXPECT_TRUE(small->gameObject()->activeSelf());
    EXPECT_EQ(small->text->text(), "Ad in 2");
    // The number is rounded up, so it stays at 2 until a full second of the count has gone. The
    // count starts a little after the panel appears, hence still 2 after 1 s and 1 after 1.6 s.
    Steps(10, 0.1);
    EXPECT_EQ(small->text->text(), "Ad in 2");
    Steps(6, 0.1);
    EXPECT_EQ(small->text->text(), "Ad in 1");
    EXPECT_EQ(requested, 1);
    Steps(10, 0.1);
    EXPECT_EQ(requested, 2);
}

// A remote showTimer of false hides the big panel's timer, yet its count still asks for the advertisement.
TEST_F(FadeUITest, AuthoredOverlayWithoutTheTimerStillRequestsTheAdvertisement) {
    UseGameResources();
    TovikApp::init();
    Game::Init();
    FadeUI* fade = Game::FadeUI();
    ASSERT_TRUE(fade);
    auto* big = dynamic_cast<AdsFadePanelBig*>(fade->adsPanels[0].Get());
    ASSERT_TRUE(big);
    AdsFadeRemoteInfo& settings = Game::AdsFadeController()->data;
    settings = AdsFadeRemoteInfo{};
    settings.showTimer = false;

    int requested = 0;
    fade->ShowAds([&] { ++requested; }, 0.1f, 0.5f);
    EXPECT_TRUE(big->gameObject()->activeSelf());
    EXPECT_FALSE(big->timerBlock->activeSelf());
    // At 3 s the request is still not due, because the appear animation delays the start of the
    // count. It arrives within the next second, and the last 30 steps show that it is not
    // repeated.
    Steps(30, 0.1);
    EXPECT_EQ(requested, 0);
    Steps(10, 0.1);
    EXPECT_EQ(requested, 1);
    Steps(30, 0.1);
    EXPECT_EQ(requested, 1);
}

// --- money counter

class MoneyBlockTest : public UiRootTest {
protected:
    void SetUp() override {
        UiRootTest::SetUp();
        Game::Init();
        money = Game::PlayerMoneyController();
        money->SetMoneyCount(1000);
        GameObject* go = GameObject::Create("Money");
        // The block stays inactive while it is being put together, so that its text, coin target
        // and coin template are all set when it first wakes up.
        go->SetActive(false);
        go->transform()->SetParent(canvas->transform(), false);
        go->AddComponent<RectTransform>();
        go->AddComponent<CanvasGroup>();
        block = go->AddComponent<MoneyInfoBlock>();
        block->autoUpdate = true;
        GameObject* text = GameObject::Create("Count");
        text->transform()->SetParent(go->transform(), false);
        block->counterText = text->AddComponent<Text>();
        GameObject* icon = GameObject::Create("Icon");
        icon->transform()->SetParent(canvas->transform(), false);
        // The coins start elsewhere and fly to this icon. The distance keeps them in flight for a
        // number of frames, which the tests need.
        icon->transform()->SetPosition({300, 600, 0});
        block->flyingMoneyController.targetTransform = icon->transform();
        block->flyingMoneyController.spawnParent = canvas->transform();
        block->flyingMoneyController.flyingMoneyPrefab =
            WriteTemplate("Coin", R"([{"type": "RectTransform"}, {"type": "Image"}])");
        go->SetActive(true);
    }
    // Reads the counter as the player sees it. The text has to be a bare number.
    int Shown() const { return std::stoi(block->counterText->text()); }

    PlayerMoneyController* money = nullptr;
    MoneyInfoBlock* block = nullptr;
};

// The balance rises at once, but the display holds back the value of the coins still flying. 150
// in coins of 10 gives 15 coins, so it starts at 1150 - 15 * 10 = 1000 and gains 10 with each
// arrival.
TEST_F(MoneyBlockTest, CounterShowsTheBalanceMinusTheCoinsInFlight) {
    engine.Step(0.02);
    EXPECT_EQ(Shown(), 1000);
    int arrived = 0, allArrived = 0, arrivedBeforeAll = -1;
    auto s1 = block->flyingMoneyController.OnMoneyArrived.Subscribe([&] { ++arrived; });
    // Notes how many coins had landed when the final event fired, which shows that it comes after
    // the last single arrival and not before it.
    auto s2 = block->flyingMoneyController.OnAllMoneyArrived.Subscribe([&] {
        ++allArrived;
        arrivedBeforeAll = arrived;
    });

    // The change is ignored first, then paid, then the coins are spawned. In this order the
    // counter never jumps to 1150 before the coins appear.
    block->IgnoreMoneyChange();
    money->AddMoney(150, "test", false);
    block->SpawnMoneyAt({0, 0, 0}, 150, 10);
    EXPECT_EQ(block->flyingMoneyController.ActiveCount(), 15);
    EXPECT_EQ(Shown(), 1000);

    std::vector<int> seen{Shown()};
    for (int i = 0; i < 300 && block->flyingMoneyController.ActiveCount() > 0; ++i) {
        // The number of coins is taken before the step because the text is updated before the
        // coins move. A coin landing in this frame is therefore counted only in the next one.
        int inFlight = block->flyingMoneyController.ActiveCount();
        engine.Step(0.02);  // the counter reads the coins before they move in the late step
        EXPECT_EQ(Shown(), 1150 - inFlight * 10);
        if (Shown() != seen.back()) seen.push_back(Shown());
    }
    // One more frame lets the text catch up with the last coin.
    engine.Step(0.02);
    EXPECT_EQ(Shown(), 1150);
    EXPECT_EQ(arrived, 15);
    EXPECT_EQ(allArrived, 1);
    EXPECT_EQ(arrivedBeforeAll, 15);
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GT(seen[i], seen[i - 1]);  // counts up only
}

// The swallowed change is delayed, not lost: the display shows the whole balance, so the next
// notification takes it from 1000 to 1150 and not to 1050.
TEST_F(MoneyBlockTest, EachIgnoreSwallowsExactlyOneNotification) {
    engine.Step(0.02);
    block->IgnoreMoneyChange();
    money->AddMoney(100, "test", false);  // swallowed
    engine.Step(0.02);
    EXPECT_EQ(Shown(), 1000);
    money->AddMoney(50, "test", false);  // the next one shows
    engine.Step(0.02);
    EXPECT_EQ(Shown(), 1150);

    // Without the ignore, the change shows first and drops back when the coins spawn.
    money->AddMoney(150, "test", false);
    // 1150 + 150 = 1300 is visible as soon as the money is added. Spawning 15 coins of 10 then
    // takes the same 150 off the display until they land.
    EXPECT_EQ(Shown(), 1300);
    block->SpawnMoneyAt({0, 0, 0}, 150, 10);
    EXPECT_EQ(Shown(), 1150);
}

// An amount below the value of one coin still sends one. While it flies, its full value of 10 is
// held back, so the counter shows 1005 - 10 = 995 and returns to 1005 on arrival.
TEST_F(MoneyBlockTest, SmallAmountsFlyOneCoinAndAWorthlessCoinFliesNone) {
    engine.Step(0.02);
    money->SetMoneyCount(1005);
    block->SpawnMoneyAt({0, 0, 0}, 5, 10);
    EXPECT_EQ(block->flyingMoneyController.ActiveCount(), 1);
    EXPECT_EQ(Shown(), 995);
    for (int i = 0; i < 300 && block->flyingMoneyController.ActiveCount() > 0; ++i)
        engine.Step(0.02);
    engine.Step(0.02);
    EXPECT_EQ(Shown(), 1005);

    LogCapture log;
    // No number of coins worth 0 can make up 50, so the call logs one error, spawns nothing and
    // leaves the display alone.
    block->SpawnMoneyAt({0, 0, 0}, 50, 0);
    EXPECT_EQ(block->flyingMoneyController.ActiveCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(Shown(), 1005);
}

// Each Show adds a holder and each Hide releases one. After two shows and one hide the block is
// still active 0.8 s later, long enough for a hiding animation to have ended; the second hide
// closes it within the same time.
TEST_F(MoneyBlockTest, ShowsAreCountedSoEveryHolderMustHide) {
    block->Show();
    block->Show();
    block->Hide();
    Steps(40, 0.02);
    EXPECT_TRUE(block->gameObject()->activeSelf());
    block->Hide();
    Steps(40, 0.02);
    EXPECT_FALSE(block->gameObject()->activeSelf());
}

}  // namespace
