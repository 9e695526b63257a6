/*
 * Checks the widget that floats over a building site and lists what still has to be brought. The
 * info component on the site makes an element in the panel's layer, and the element keeps one
 * counter for a kind of thing that the pattern still lacks. Deliveries and the allow list reach
 * the counters on a later frame, so tests change the pattern, step, and then read. Zone, camera
 * distance, and the construction's lock and completion decide whether the element is visible or
 * exists at all. The last tests make a counter alone, without a site.
 */
#include "economy/PatternTestFixture.h"
#include "economy/constructions/BuildableConstruction.h"
#include "economy/constructions/IncreasedCoefficientEditor.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiSystem.h"
#include "player/units/UserUnit.h"
#include "ui/widgets/UiObjectInfosPanel.h"
#include "ui/widgets/UiThingCounter.h"
#include "ui/widgets/UiThingsPatternInfo.h"
#include "ui/widgets/UiThingsPatternInfoElement.h"

#include <string>

using namespace platform;

namespace {

// Seconds per frame, so 30 frames are 0.6 s and 200 frames are 4 s.
constexpr double kFrame = 0.02;

// The game's own widget templates over a site, a widget layer on a canvas, a camera and the player in a zone.
class UiThingsPatternInfoTest : public PatternTestFixture {
protected:
    void SetUp() override {
        PatternTestFixture::SetUp();
        // The root is shared by the whole process, so the old one is kept and put back in
        // TearDown. The base fixture's root would not hold the game's real templates.
        oldRoot = Resources::Root();
        Resources::SetRoot(std::string(BLOCKYARD_SOURCE_DIR) + "/resources");
        // A fixed portrait screen keeps the layout independent of the machine running the test.
        UiSystem::Get().SetScreenSizeSource([] { return Vector2(720, 1280); });
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* layer = GameObject::Create("Infos");
        layer->transform()->SetParent(canvas->transform(), false);
        auto* rect = layer->AddComponent<RectTransform>();
        // Anchors in opposite corners with no extra size stretch the layer over the whole canvas.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        panel = layer->AddComponent<UiObjectInfosPanel>();
        auto* camera = GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        cameraTransform = camera->transform();
        auto* player = GameObject::Create("Player");
        player->AddComponent<UserUnit>();
        playerZone = player->AddComponent<InLandscapeZoneCharacter>();
        siteZone = Add<LandscapeZoneConfig>("Tests/SiteZone");
        otherZone = Add<LandscapeZoneConfig>("Tests/OtherZone");
        // Player and site start in the same zone, so the widget is visible unless a test changes
        // something.
        playerZone->landscapeZoneConfig = siteZone;
    }
    // Tweens are killed first, while the objects they move still exist. The screen size source and
    // the resource root are also shared state and would otherwise leak into the next test.
    void TearDown() override {
        Tweens::KillAll();
        UiSystem::Get().SetScreenSizeSource(nullptr);
        PatternTestFixture::TearDown();
        Resources::SetRoot(oldRoot);
    }
    // A site 10 units in front of the camera, in the site zone unless told otherwise.
    UiThingsPatternInfo* MakeSite(ThingsPatternConfig* layout, LandscapeZoneConfig* zone, bool drawAlways = false) {
        auto* site = GameObject::Create("Site");
        // The site stays off until its zone, pattern and template are set, since waking it is what
        // makes the element.
        site->SetActive(false);
        site->transform()->SetPosition({0, 0, 10});
        site->AddComponent<InLandscapeZoneBuilding>()->landscapeZoneConfig = zone;
        auto* patternObject = GameObject::Create("Pattern");
        patternObject->transform()->SetParent(site->transform(), false);
        // The member follows the site made last; a test that makes several has just the newest one
        // here.
        pattern = patternObject->AddComponent<ThingsPattern>();
        pattern->patternConfig = layout;
        auto* info = site->AddComponent<UiThingsPatternInfo>();
        info->targetPattern = pattern;
        info->elementPrefab = Resources::LoadTemplate("templates/ui/ThingsPatternInfo");
        info->drawAlways = drawAlways;
        site->SetActive(true);
        return info;
    }
    static UiThingsPatternInfoElement* ElementOf(UiThingsPatternInfo* info) { return info->Element(); }
    // Looks at whether the content is active and not at its scale. No element at all also counts
    // as not shown, so a test that needs the difference checks ElementOf or the panel.
    static bool Shown(UiThingsPatternInfo* info) {
        auto* element = ElementOf(info);
        return element && element->content && element->content->activeSelf();
    }
    // Gives null for a kind that has no counter, either not made yet or already complete. The
    // element itself must exist.
    static UiThingCounter* CounterFor(UiThingsPatternInfo* info, const ThingConfig* kind) {
        for (auto& [k, counter] : ElementOf(info)->Counters())
            if (k == kind) return counter.Get();
        return nullptr;
    }
    static std::string TextOf(UiThingCounter* counter) { return counter->counterText->text(); }
    // Brings things one at a time from a holder stocked with exactly that many, as a carrier
    // would.
    void Deliver(ThingConfig* kind, int count) {
        FakeHolder holder;
        Give(holder, kind, count);
        for (int i = 0; i < count; ++i)
            pattern->DeliverFrom(holder, Vector3(0));
    }

    std::string oldRoot;
    UiObjectInfosPanel* panel = nullptr;
    Transform* cameraTransform = nullptr;
    LandscapeZoneObjectBase* playerZone = nullptr;
    LandscapeZoneConfig* siteZone = nullptr;
    LandscapeZoneConfig* otherZone = nullptr;
    ThingsPattern* pattern = nullptr;
};

TEST_F(UiThingsPatternInfoTest, ScaleShrinksOverTheRangeAndHidesBeyondIt) {
    // Full size up to a distance of 10, then down to 0.5 over the next 20. At 20 half the range is
    // used: 1 - 0.5 x 10 / 20 = 0.75. The end, 30, is still shown; anything past it is hidden.
    UiThingsPatternInfoElement::ScaleOptions options{true, 10, 20, 0.5f};
    struct Case {
        float distance;
        bool shown;
        float scale;
    };
    for (Case c :
         {Case{3, true, 1}, Case{10, true, 1}, Case{20, true, 0.75f}, Case{30, true, 0.5f}, Case{30.5f, false, 0}}) {
        float scale = -1;
        EXPECT_EQ(options.ScaleAt(c.distance, &scale), c.shown) << c.distance;
        if (c.shown) {
            EXPECT_FLOAT_EQ(scale, c.scale) << c.distance;
        }
    }
}

TEST_F(UiThingsPatternInfoTest, CountersFollowTheThingsStillToBringAndGoWithTheLastOne) {
    UiThingsPatternInfo* info = MakeSite(Layout("FourWood", {{wood, 4}, {stone, 2}}), siteZone);
    ASSERT_NE(ElementOf(info), nullptr);
    EXPECT_EQ(panel->elements.size(), 1u);
    Frames(2, kFrame);  // made on the first frame, numbered on the next
    ASSERT_NE(CounterFor(info, wood), nullptr);
    EXPECT_EQ(TextOf(CounterFor(info, wood)), "4");
    EXPECT_EQ(TextOf(CounterFor(info, stone)), "2");
    EXPECT_TRUE(Shown(info));
    EXPECT_EQ(CounterFor(info, wood)->transform()->parent(), ElementOf(info)->countersRoot->transform());

    // Stone is completed (2 of 2) and wood is not (1 of 4), so one frame must both drop a counter
    // and renumber the other.
    Deliver(stone, 2);
    Deliver(wood, 1);
    Frames(1, kFrame);
    EXPECT_EQ(CounterFor(info, stone), nullptr) << "a complete kind loses its counter";
    EXPECT_EQ(TextOf(CounterFor(info, wood)), "3");
    Deliver(wood, 3);
    Frames(1, kFrame);
    EXPECT_TRUE(ElementOf(info)->Counters().empty());
    EXPECT_FALSE(Shown(info)) << "nothing left to bring hides the widget";

    info->SetEnabled(false);
    // Disabling takes the element off the panel's list at once; the object itself is gone a frame
    // later.
    EXPECT_TRUE(panel->elements.empty());
    Frames(1, kFrame);
    EXPECT_EQ(ElementOf(info), nullptr);
}

TEST_F(UiThingsPatternInfoTest, KindsOutsideTheAllowListShowALockAndCoefficientsDivideTheCount) {
    ThingsPatternConfig* layout = Layout("Mixed", {{wood, 10}, {stone, 3}});
    layout->IncreasedInfos = {IncreasedCoefficientEditor{wood, 5}};  // one wood fills two nodes
    UiThingsPatternInfo* info = MakeSite(layout, siteZone);
    // With just stone allowed, wood is still needed but cannot be brought: its counter stays, with
    // a lock in place of the number and a paler icon.
    pattern->SetAllowToGrabThings(ThingsPattern::ThingSet{stone});
    Frames(2, kFrame);
    UiThingCounter* woodCounter = CounterFor(info, wood);
    UiThingCounter* stoneCounter = CounterFor(info, stone);
    ASSERT_TRUE(woodCounter && stoneCounter);
    EXPECT_TRUE(woodCounter->IsLocked());
    EXPECT_TRUE(woodCounter->lockImage->gameObject()->activeSelf());
    EXPECT_FALSE(woodCounter->counterText->gameObject()->activeSelf());
    EXPECT_NEAR(woodCounter->iconImage->color().a, 0.66f, 1e-4f);
    EXPECT_FALSE(stoneCounter->IsLocked());
    EXPECT_FALSE(stoneCounter->lockImage->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(stoneCounter), "3");
    // The number is kept up to date even while the lock hides it, so unlocking can show it
    // straight away.
    EXPECT_EQ(TextOf(woodCounter), "5") << "10 nodes at two a thing";

    // No set means no restriction. The lock is lifted on the same counter, so the pointer taken
    // earlier is still good.
    pattern->SetAllowToGrabThings(std::nullopt);
    Frames(1, kFrame);
    EXPECT_FALSE(woodCounter->IsLocked());
    EXPECT_TRUE(woodCounter->counterText->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(woodCounter->iconImage->color().a, 1);
}

TEST_F(UiThingsPatternInfoTest, ShownOnlyInTheSiteZoneUnlessDrawnAlways) {
    struct Case {
        LandscapeZoneConfig* playerIn;
        bool drawAlways;
        bool shown;
    };
    ThingsPatternConfig* layout = Layout("Zoned", {{wood, 2}});
    // The middle case hides the widget for the wrong zone; the last has the same zones and shows
    // it through drawAlways alone.
    for (Case c : {Case{siteZone, false, true}, Case{otherZone, false, false}, Case{otherZone, true, true}}) {
        playerZone->landscapeZoneConfig = c.playerIn;
        UiThingsPatternInfo* info = MakeSite(layout, siteZone, c.drawAlways);
        Frames(2, kFrame);
        EXPECT_EQ(Shown(info), c.shown) << "draw always " << c.drawAlways;
        // Removed before the next case, so that one site's widget is on the panel at a time.
        Destroy(info->gameObject());
        Frames(1, kFrame);
    }
}

TEST_F(UiThingsPatternInfoTest, TheWidgetShrinksWithTheCameraDistance) {
    UiThingsPatternInfo* info = MakeSite(Layout("Far", {{wood, 2}}), siteZone);
    UiThingsPatternInfoElement* element = ElementOf(info);
    // Set on the element directly, so the result does not hang on the template's own values. The
    // camera starts at the origin, 10 from the site, which is the last distance with full size.
    element->scaleOptions = {true, 10, 20, 0.5f};
    Frames(2, kFrame);
    EXPECT_FLOAT_EQ(element->content->transform()->localScale().x, 1);
    cameraTransform->SetPosition({0, 0, -10});  // 20 from the site
    Frames(1, kFrame);
    EXPECT_NEAR(element->content->transform()->localScale().x, 0.75f, 1e-4f);
    // Now 31 from the site, just past the end of the range at 30.
    cameraTransform->SetPosition({0, 0, -21});
    Frames(1, kFrame);
    EXPECT_FALSE(Shown(info));
}

TEST_F(UiThingsPatternInfoTest, WithoutAWidgetLayerNothingIsMade) {
    Destroy(panel->gameObject());
    // The destroyed layer needs a frame to go before the site looks for one.
    Frames(1, kFrame);
    UiThingsPatternInfo* info = MakeSite(Layout("NoLayer", {{wood, 2}}), siteZone);
    Frames(2, kFrame);
    EXPECT_EQ(info->elementObject.Get(), nullptr);
    // Enabling again is a second chance to make the element, and it must also end quietly without
    // one.
    info->SetEnabled(false);
    info->SetEnabled(true);
    EXPECT_EQ(info->elementObject.Get(), nullptr);
}

TEST_F(UiThingsPatternInfoTest, AConstructionShowsTheWidgetOnlyWhileUnlockedAndUnbuilt) {
    UiThingsPatternInfo* info = MakeSite(Layout("Shed", {{wood, 2}}), siteZone);
    // Switched off so that the construction wakes with its pattern set. Going off and on again
    // must leave one element on the panel, not two.
    info->gameObject()->SetActive(false);
    auto* construction = info->gameObject()->AddComponent<BuildableConstruction>();
    construction->thingsPattern = pattern;
    info->gameObject()->SetActive(true);
    Frames(2, kFrame);
    EXPECT_EQ(panel->elements.size(), 1u);
    // A lock is held under a name and lifted under the same name. The panel follows at once in
    // both directions, with no frame between.
    construction->IsLocked().SetValue(true, "quest");
    EXPECT_TRUE(panel->elements.empty());
    construction->IsLocked().SetValue(false, "quest");
    ASSERT_EQ(panel->elements.size(), 1u);
    // The element was made anew by the unlocking, so it needs its two frames again before it has
    // numbered counters.
    Frames(2, kFrame);
    EXPECT_TRUE(Shown(info));

    // Fills the pattern without deliveries; the construction then gets 0.6 s to become built,
    // which removes the widget for good.
    pattern->ForceFill();
    Frames(30, kFrame);
    ASSERT_TRUE(construction->IsBuilt());
    EXPECT_TRUE(panel->elements.empty());
}

// --- one counter

class UiThingCounterTest : public UiThingsPatternInfoTest {
protected:
    // Places a counter straight on the panel, with no pattern to feed it, so the tests make its
    // calls themselves. Null when nothing could be made.
    UiThingCounter* MakeCounter() {
        GameObject* made = Instantiate(Resources::LoadTemplate("templates/ui/ThingCounter"), panel->transform());
        return made ? made->GetComponent<UiThingCounter>() : nullptr;
    }
};

TEST_F(UiThingCounterTest, AnEqualCountOrLockChangesNothing) {
    UiThingCounter* counter = MakeCounter();
    ASSERT_NE(counter, nullptr);
    EXPECT_FLOAT_EQ(counter->transform()->localScale().x, 0) << "grows in when enabled";
    // The wait must outlast both animations, or the check for a running tween further down would
    // find this one.
    Frames(200, kFrame);  // 0.3 s growing and 3 s of wobble
    EXPECT_NEAR(counter->transform()->localScale().x, 1, 1e-3f);

    counter->SetCount(5);
    EXPECT_EQ(TextOf(counter), "5");
    // A marker the counter did not write: if an equal count wrote its text again, this would turn
    // back into 5.
    counter->counterText->SetText("seen");
    counter->SetCount(5);
    EXPECT_EQ(TextOf(counter), "seen");
    counter->SetCount(0);
    EXPECT_EQ(TextOf(counter), "0");

    counter->SetIsLocked(false);
    EXPECT_FALSE(Tweens::IsTweening(counter->transform()));
    // A real change of the lock starts the growing again from scale 0, unlike the equal value
    // before it.
    counter->SetIsLocked(true);
    EXPECT_TRUE(Tweens::IsTweening(counter->transform()));
    EXPECT_FLOAT_EQ(counter->transform()->localScale().x, 0);
}

TEST_F(UiThingCounterTest, TheIconIsFittedIntoTheSizeItHadAndAMissingOneIsLogged) {
    auto* wide = Add<Sprite>("Tests/WideIcon");
    // Twice as wide as high, so fitting keeps the full width and halves the height.
    wide->rect = {0, 0, 128, 64};
    wood->Icon = "Tests/WideIcon";
    UiThingCounter* counter = MakeCounter();
    ASSERT_TRUE(counter && counter->sizeDelta);
    const Vector2 size = *counter->sizeDelta;
    counter->SetThing(wood, wood->Icon);
    EXPECT_EQ(counter->iconImage->sprite, wide);
    EXPECT_FLOAT_EQ(counter->iconImage->rectTransform()->sizeDelta.x, size.x);
    EXPECT_FLOAT_EQ(counter->iconImage->rectTransform()->sizeDelta.y, size.x / 2);
    counter->SetThing(wood, wood->Icon);  // the remembered size, not the fitted one
    EXPECT_FLOAT_EQ(counter->iconImage->rectTransform()->sizeDelta.y, size.x / 2);

    LogCapture logs;
    // A picture that cannot be loaded still changes the thing but leaves the previous sprite in
    // place.
    stone->Icon = "Icons/Missing";
    counter->SetThing(stone, stone->Icon);
    EXPECT_EQ(counter->Thing(), stone);
    EXPECT_EQ(counter->iconImage->sprite, wide);
    EXPECT_GT(logs.Count(LogLevel::Error), 0);
}

}  // namespace
