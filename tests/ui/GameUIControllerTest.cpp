/*
 * Checks three parts of the interface inside a running engine: the root controller of the level's
 * UI, the safe-area components, and a set of static UI helpers. The root tests build panels first,
 * hand them to MakeRoot and read back call counts and active flags. The safe-area tests feed a
 * made-up screen and safe rectangle through UiSystem, then step a frame, because offsets are
 * applied during frames and not when the source is set. The helper tests call UIExtensions
 * directly and need no frame at all.
 */
#include "frame/GameFixture.h"
#include "frame/states/IGameStateController.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "ui/UIExtensions.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/ads/AdsItemPanel.h"
#include "ui/panels/base/CanvasGroupPanel.h"
#include "ui/panels/base/CanvasSafeAreaController.h"
#include "ui/panels/base/CanvasSafeAreaReverter.h"
#include "ui/panels/base/UiContainer.h"

using namespace platform;

namespace {

// A panel that counts what it is told.
class SpyPanel : public BasePanel {
public:
    // Show and Hide only count and do not reach BasePanel, so calling them leaves the object's
    // active state as it was.
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    // Unlike Show and Hide this one passes the call on, so a test can check both the count and
    // that the object really became inactive.
    void Deactivate() override {
        ++deactivations;
        BasePanel::Deactivate();
    }
    int shows = 0, hides = 0, deactivations = 0;
};

// Holds the level in whatever state a test sets.
class HeldStateController : public Component, public IGameStateController {
public:
    // Left empty so that nothing here moves the level on; its state changes when a test calls
    // SetInGameState.
    void Initialize(InGameControllerBase*) override {}
    void Release() override {}
};

class GameUIControllerTest : public GameFixture {
protected:
    SpyPanel* Panel(const char* name) {
        GameObject* go = GameObject::Create(name);
        return go->AddComponent<SpyPanel>();
    }
    // A root made inactive, so its fields are set before its creation hook runs.
    GameUIController* MakeRoot(const std::function<void(GameUIController&)>& setUp = nullptr) {
        GameObject* go = GameObject::Create("LevelUI");
        go->SetActive(false);
        // The root is given no container by hand; the first test expects it to pick up this one
        // from its own object.
        go->AddComponent<UiContainer>();
        auto* root = go->AddComponent<GameUIController>();
        // With no setUp the root goes live with its panel fields unset, which the creation code
        // has to accept.
        if (setUp) setUp(*root);
        go->SetActive(true);
        return root;
    }
};

TEST_F(GameUIControllerTest, CreationClosesEveryPanelItHoldsAndSkipsTheMissingOnes) {
    SpyPanel* upgrade = Panel("Upgrade");
    SpyPanel* finish = Panel("Finish");
    SpyPanel* funds = Panel("Funds");
    SpyPanel* arrow = Panel("Arrow");
    SpyPanel* drag = Panel("Drag");
    SpyPanel* inventory = Panel("Inventory");
    SpyPanel* blacksmith = Panel("Blacksmith");
    SpyPanel* popup = Panel("Popup");
    auto* shop = GameObject::Create("AdsPanel")->AddComponent<AdsItemPanel>();  // not one of those closed at creation
    GameObject* hint = GameObject::Create("AdsNotReady");
    auto* hintAnimator = hint->AddComponent<Animator>();

    // Capturing starts before the first root is made, so the error count at the end covers both
    // the full root and the empty one.
    LogCapture log;
    GameUIController* root = MakeRoot([&](GameUIController& r) {
        r.upgradePanelComponent = upgrade;
        r.finishPanel = finish;
        r.insufficientFundsPanel = funds;
        r.tutorialArrowBlock = arrow;
        r.dragTutorialBlock = drag;
        r.inventoryPanel = inventory;
        r.blacksmithPanel = blacksmith;
        r.rewardItemPopupPanel = popup;
        r.adsPanel = shop;
        r.adsNotReadyAnimator = hintAnimator;
    });
    // No frame has been stepped yet: the instance slot, the container and the closed panels are
    // all results of creation itself.
    EXPECT_EQ(GameUIController::Instance(), root);
    EXPECT_EQ(root->uiContainer.Get(), root->GetComponent<UiContainer>());
    for (SpyPanel* p : {upgrade, finish, funds, arrow, drag, inventory, blacksmith, popup}) {
        // An exact count, so a panel closed twice at creation would fail as well as one that was
        // missed.
        EXPECT_EQ(p->deactivations, 1) << p->gameObject()->Name();
        EXPECT_FALSE(p->gameObject()->activeSelf()) << p->gameObject()->Name();
    }
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    // The root holds the Animator, not the object, yet it is the animator's object that must end
    // up inactive.
    EXPECT_FALSE(hint->activeSelf());

    // A root with no panel at all is made without a word.
    MakeRoot();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(GameUIControllerTest, ASecondRootTakesOverAndOnlyTheNamedRootClearsTheSlot) {
    GameUIController* first = MakeRoot();
    GameUIController* second = MakeRoot();
    EXPECT_EQ(GameUIController::Instance(), second);
    // The first root no longer owns the slot. If its destruction cleared the slot without
    // comparing, the second root would be lost here.
    Destroy(first->gameObject());
    // The frame lets the destruction run before the slot is read.
    engine.Step(0.02);
    EXPECT_EQ(GameUIController::Instance(), second);
    Destroy(second->gameObject());
    engine.Step(0.02);
    EXPECT_EQ(GameUIController::Instance(), nullptr);
}

TEST_F(GameUIControllerTest, FinishedHidesTheQuestsPanelAlsoWhenTheLevelStartsFinished) {
    GameObject* level = GameObject::Create("Level");
    level->AddComponent<HeldStateController>();
    auto* controller = level->AddComponent<InGameControllerBase>();
    SpyPanel* quests = Panel("Quests");

    // Set before the root exists, so no change of state is left for it to hear; the root must look
    // at the current state when it starts.
    controller->SetInGameState(GameState::Finished);
    GameUIController* root = MakeRoot();
    // Assigned after creation but before the first frame, which is early enough because the quests
    // panel is first used when the root starts.
    root->uiContainer->QuestsPanel = quests;
    engine.Step(0.02);  // the root starts
    EXPECT_EQ(quests->hides, 1);

    controller->SetInGameState(GameState::InGame);
    // Leaving Finished must not hide the panel again, so the count stays at 1.
    EXPECT_EQ(quests->hides, 1);
    controller->SetInGameState(GameState::Finished);
    // No frame is stepped after the state is set, so the root has to react within SetInGameState.
    EXPECT_EQ(quests->hides, 2);
}

TEST_F(GameUIControllerTest, AdsOffersWaitWhileAnyBlockingPanelHasItsObjectActive) {
    SpyPanel* inventory = Panel("Inventory");
    SpyPanel* blacksmith = Panel("Blacksmith");
    SpyPanel* upgrade = Panel("Upgrade");
    SpyPanel* popup = Panel("Popup");
    GameObject* fundsObject = GameObject::Create("Funds");
    fundsObject->AddComponent<CanvasGroup>();
    // A real fading panel instead of a spy, since the case at the end needs an object that stays
    // active while its alpha falls.
    auto* funds = fundsObject->AddComponent<CanvasGroupPanel>();
    funds->selfCanvas = fundsObject->GetComponent<CanvasGroup>();
    GameUIController* root = MakeRoot([&](GameUIController& r) {
        r.inventoryPanel = inventory;
        r.blacksmithPanel = blacksmith;
        r.upgradePanelComponent = upgrade;
        r.rewardItemPopupPanel = popup;
        r.insufficientFundsPanel = funds;
    });
    EXPECT_TRUE(root->AbleShowAdsOfferPopup()) << "every panel was closed at creation";
    // One panel is opened at a time while the others stay closed, which proves that each of them
    // blocks the offer by itself.
    for (SpyPanel* p : {inventory, blacksmith, upgrade, popup}) {
        p->Activate();
        EXPECT_FALSE(root->AbleShowAdsOfferPopup()) << p->gameObject()->Name();
        // The qualified name bypasses the spy's override, so the object is closed without adding
        // to its count.
        p->BasePanel::Deactivate();
        EXPECT_TRUE(root->AbleShowAdsOfferPopup());
    }

    funds->Show();
    // Steps are 0.02 s long, so 30 of them give 0.6 s, enough for the 0.5 s fade to finish before
    // hiding begins.
    Steps(30);
    funds->Hide();
    // After 0.1 s of the 0.5 s fade the panel is on its way out but still blocks: the offer
    // depends on the object being active, not on whether Hide was called.
    Steps(5);  // fading out: the object is still active
    ASSERT_TRUE(fundsObject->activeSelf());
    EXPECT_FALSE(root->AbleShowAdsOfferPopup());
    Steps(40);
    ASSERT_FALSE(fundsObject->activeSelf());
    EXPECT_TRUE(root->AbleShowAdsOfferPopup());
}

// --- safe areas

class SafeAreaTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fixed screen of 1000 by 2000 makes the expected offsets plain numbers that do not
        // depend on the machine.
        UiSystem::Get().SetScreenSizeSource([] { return Vector2(1000, 2000); });
        // The controller applies safe areas only with this flag on; the test that turns it off
        // expects no change.
        Application::SetMobilePlatform(true);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        controller = canvas->AddComponent<CanvasSafeAreaController>();
        area = Stretched("Area", canvas->transform());
        controller->safeAreas.emplace_back(area);
        // Subscribed before any frame runs, so the very first application is counted too.
        changes = controller->OnChange.Subscribe([this] { ++changed; });
    }
    void TearDown() override {
        // The callback captures this fixture, so it is dropped before the objects it listens to
        // are torn down.
        changes.Reset();
        // The flag and the two sources are set through static access, so they are put back for
        // whatever test runs next.
        Application::SetMobilePlatform(false);
        UiSystem::Get().SetSafeAreaSource(nullptr);
        UiSystem::Get().SetScreenSizeSource(nullptr);
        GameFixture::TearDown();
    }
    static RectTransform* Stretched(const char* name, Transform* parent) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent, false);
        auto* rect = go->AddComponent<RectTransform>();
        // Stretching leaves zero offsets on all sides, so any other offset found later was set by
        // a test or by the safe-area code.
        rect->Stretch();
        return rect;
    }
    static void SafeArea(UiRect r) {
        // The rectangle is captured by value because the source is called in later frames, when
        // the parameter is gone.
        UiSystem::Get().SetSafeAreaSource([r] { return r; });
    }
    static void ExpectOffsets(RectTransform* rect, Vector2 min, Vector2 max) {
        EXPECT_NEAR(rect->offsetMin().x, min.x, 0.01f);
        EXPECT_NEAR(rect->offsetMin().y, min.y, 0.01f);
        EXPECT_NEAR(rect->offsetMax().x, max.x, 0.01f);
        EXPECT_NEAR(rect->offsetMax().y, max.y, 0.01f);
    }

    GameObject* canvas = nullptr;
    CanvasSafeAreaController* controller = nullptr;
    RectTransform* area = nullptr;
    Subscription changes;
    int changed = 0;
};

TEST_F(SafeAreaTest, AreasKeepInsideTheSafeAreaAndARevertedElementReachesTheEdgesAgain) {
    // A notch of 80 px at the top and a 40 px bar at the bottom.
    SafeArea(UiRect(0, 40, 1000, 1880));
    RectTransform* banner = Stretched("Banner", area->transform());
    banner->gameObject()->AddComponent<CanvasSafeAreaReverter>();
    engine.Step(0.02);
    EXPECT_EQ(changed, 1) << "the stored area starts at zero, so the first frame applies";
    EXPECT_EQ(controller->lastSafeArea, UiRect(0, 40, 1000, 1880));
    // The bottom offset is the rectangle's yMin, 40. The top one is its upper edge minus the
    // screen height: 40 + 1880 - 2000 = -80, negative because it points inward.
    ExpectOffsets(area, {0, 40}, {0, -80});
    UiRect areaOnScreen = area->ScreenRect();
    EXPECT_NEAR(areaOnScreen.yMin(), 40, 0.5f);
    EXPECT_NEAR(areaOnScreen.yMax(), 1920, 0.5f);
    UiRect bannerOnScreen = banner->ScreenRect();
    // The banner fills the area and would span 40 to 1920 by itself; the reverter cancels the
    // parent's offsets so that it spans 0 to 2000.
    EXPECT_NEAR(bannerOnScreen.yMin(), 0, 0.5f);
    EXPECT_NEAR(bannerOnScreen.yMax(), 2000, 0.5f);

    engine.Step(0.02);
    EXPECT_EQ(changed, 1) << "an unchanged area is not applied again";

    // Turned to a phone without cut-outs: zero offsets, and the reverter follows the change.
    SafeArea(UiRect(0, 0, 1000, 2000));
    engine.Step(0.02);
    EXPECT_EQ(changed, 2);
    ExpectOffsets(area, {0, 0}, {0, 0});
    // With the parent back at full size there is nothing to cancel, so offsets left over from the
    // earlier area would push the banner off the screen.
    ExpectOffsets(banner, {0, 0}, {0, 0});
}

TEST_F(SafeAreaTest, OffDesktopTheAuthoredOffsetsStayAndAnOrphanReverterDoesNothing) {
    // Turned off before the first frame, so the controller never gets a chance to apply anything.
    Application::SetMobilePlatform(false);
    // The same cut-out as in the test above, so an application by mistake would show in the
    // offsets.
    SafeArea(UiRect(0, 40, 1000, 1880));
    area->SetOffsetMin({5, 6});
    GameObject* loose = GameObject::Create("Loose");
    auto* looseRect = loose->AddComponent<RectTransform>();
    looseRect->SetOffsetMin({7, 8});
    // This object has no parent and therefore no controller above it; the reverter must cope with
    // that and keep the offsets 7 and 8.
    loose->AddComponent<CanvasSafeAreaReverter>();
    Steps(3);
    EXPECT_EQ(changed, 0);
    ExpectOffsets(area, {5, 6}, {0, 0});
    EXPECT_NEAR(looseRect->offsetMin().x, 7, 0.01f);
    EXPECT_NEAR(looseRect->offsetMin().y, 8, 0.01f);
}

// --- conversions and sprite fitting

class UIExtensionsTest : public GameFixture {};

TEST_F(UIExtensionsTest, SpriteFitKeepsTheSpritesAspectInsideTheSize) {
    struct Case {
        const char* name;
        Vector2 sprite;
        std::optional<Vector2> size;
        Vector2 expected;
    };
    // The smaller of the two ratios sets the scale: 128x64 into 100x100 gives 100/128, so 100x50,
    // while 32x128 gives 100/128 on the height, so 25x100. Without a size the image's own 300x300
    // is used, giving 300x150.
    const Case cases[] = {
        {"square into a wide size", {64, 64}, Vector2(200, 100), {100, 100}},
        {"wide into a square", {128, 64}, Vector2(100, 100), {100, 50}},
        {"tall into a square", {32, 128}, Vector2(100, 100), {25, 100}},
        {"the image's own size", {128, 64}, std::nullopt, {300, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create("Image");
        go->AddComponent<RectTransform>();
        auto* image = go->AddComponent<Image>();
        image->rectTransform()->sizeDelta = {300, 300};
        Sprite sprite;
        sprite.rect = {0, 0, c.sprite.x, c.sprite.y};
        UIExtensions::SetSpriteWithFit(image, &sprite, c.size);
        EXPECT_NEAR(image->rectTransform()->rect().width, c.expected.x, 0.01f);
        EXPECT_NEAR(image->rectTransform()->rect().height, c.expected.y, 0.01f);
        EXPECT_EQ(image->sprite, &sprite);
    }
    GameObject* other = GameObject::Create("Image");
    other->AddComponent<RectTransform>();
    auto* untouched = other->AddComponent<Image>();
    untouched->rectTransform()->sizeDelta = {300, 200};
    // A null sprite must leave the image's size alone, so the height stays 200 and the 10x10 is
    // ignored.
    UIExtensions::SetSpriteWithFit(untouched, nullptr, Vector2(10, 10));
    EXPECT_NEAR(untouched->rectTransform()->rect().height, 200, 0.01f);
}

TEST_F(UIExtensionsTest, ScreenRayMeetsTheGroundPlaneOnlyInFrontOfTheCamera) {
    GameObject* go = GameObject::Create("Camera");
    // The helper takes no camera argument, so it has to find this one itself; the tag marks it as
    // the main camera.
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 10, 0});
    go->transform()->SetEulerAngles({90, 0, 0});  // straight down
    auto* camera = go->AddComponent<Camera>();
    // Asking the camera for the centre keeps the test independent of the screen size.
    Vector3 centre = camera->ViewportToScreenPoint({0.5f, 0.5f, 0});
    // The second argument is a point on a horizontal plane. From y = 10 straight down, the ray
    // meets the plane y = 2 right below the camera.
    std::optional<Vector3> hit = UIExtensions::ScreenPointToWorldPlane({centre.x, centre.y}, {0, 2, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->x, 0, 1e-3);
    EXPECT_NEAR(hit->y, 2, 1e-3);
    EXPECT_NEAR(hit->z, 0, 1e-3);
    EXPECT_FALSE(UIExtensions::ScreenPointToWorldPlane({centre.x, centre.y}, {0, 12, 0})) << "behind the camera";
    go->transform()->SetEulerAngles({-30, 0, 0});  // looking up, away from the ground
    // The plane y = 5 lies below the camera at y = 10 and the ray now climbs, so it never gets
    // there.
    EXPECT_FALSE(UIExtensions::ScreenPointToWorldPlane({centre.x, centre.y}, {0, 5, 0}));
}

TEST_F(UIExtensionsTest, DisablingRaycastsReachesInactiveChildren) {
    GameObject* root = GameObject::Create("Widget");
    root->AddComponent<RectTransform>();
    auto* own = root->AddComponent<Image>();
    GameObject* child = GameObject::Create("Label");
    child->transform()->SetParent(root->transform(), false);
    // An ordinary search for components may pass over inactive objects; this child makes sure the
    // helper includes them.
    child->SetActive(false);
    child->AddComponent<RectTransform>();
    auto* label = child->AddComponent<Text>();
    UIExtensions::DisableRayCastTarget(root);
    EXPECT_FALSE(own->raycastTarget);
    EXPECT_FALSE(label->raycastTarget);
    // A null object has to be accepted quietly; reaching the end of the test is the check.
    UIExtensions::DisableRayCastTarget(nullptr);
}

}  // namespace
