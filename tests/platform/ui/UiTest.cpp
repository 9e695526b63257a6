/*
 * Tests the interface system on a scaled canvas: layout of anchored rectangles, pointer delivery,
 * drawing, layout groups and text. Element and MakeButton build the hierarchy, a step of the
 * engine brings layout and the draw list up to date, and the tests then read rectangles, events or
 * draw items. Pointers are queued straight into UiSystem and handled in the following step. Sizes
 * are given in canvas units while pointers and drawn vertices are in screen pixels, so on the
 * default 720 × 1280 screen lengths shrink to 2/3. The rich text test needs no engine.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiSystem.h"

using namespace platform;

class UiTest : public ::testing::Test {
protected:
    Engine engine;
    Vector2 screen{720, 1280};
    GameObject* canvas = nullptr;

    void SetUp() override {
        // The source reads the member at the time of the call, so a test can assign screen and see
        // the new size after a step.
        UiSystem::Get().SetScreenSizeSource([this] { return screen; });
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->referenceResolution = {1080, 1920};
        // 720/1080 and 1280/1920 are both 2/3, so the weight between width and height does not
        // change the scale on this screen.
        scaler->matchWidthOrHeight = 0.5f;
    }

    RectTransform* Element(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        // With both anchors on one point sizeDelta is the size itself. A test that wants a
        // stretched element moves anchorMax afterwards, and sizeDelta then adds to the parent's
        // span.
        rt->anchorMin = rt->anchorMax = anchor;
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    Button* MakeButton(const char* name, GameObject* parent, Vector2 pos, int* clicks) {
        RectTransform* rt = Element(name, parent, {0.5f, 0.5f}, pos, {200, 100});
        rt->gameObject()->AddComponent<Image>();
        auto* b = rt->gameObject()->AddComponent<Button>();
        // The static vector keeps the subscriptions beyond this call. The handler stores the raw
        // pointer, so the counter has to live for as long as the button can be clicked.
        static std::vector<Subscription> subs;
        subs.push_back(b->onClick.Subscribe([clicks] { ++*clicks; }));
        return b;
    }
    // The press gets a frame of its own; the move and the release share the next one. Equal points
    // make a plain tap, different points a release somewhere else.
    void Tap(Vector2 p, Vector2 up) {
        UiSystem::Get().QueuePointer(0, PointerPhase::Down, p);
        engine.Step(0.02);
        UiSystem::Get().QueuePointer(0, PointerPhase::Move, up);
        UiSystem::Get().QueuePointer(0, PointerPhase::Up, up);
        engine.Step(0.02);
    }
};

TEST_F(UiTest, AnchorsFollowTheScreenSize) {
    RectTransform* corner = Element("corner", canvas, {1, 1}, {-60, -60}, {100, 100});
    RectTransform* stretched = Element("bar", canvas, {0, 0}, {0, 0}, {0, 0});
    stretched->anchorMax = {1, 0};
    stretched->sizeDelta = {-40, 80};
    stretched->pivot = {0.5f, 0};
    // The position is set again last, after the anchors and pivot it is measured from have
    // changed.
    stretched->SetAnchoredPosition({0, 20});
    struct Case {
        Vector2 screen;
        UiRect corner, bar;
    };
    // 720 × 1280 against 1080 × 1920 scales by 2/3; 1080 × 1920 by 1.
    for (const Case& c :
         {Case{{720, 1280}, {646.667f, 1206.667f, 66.667f, 66.667f}, {13.333f, 13.333f, 693.333f, 53.333f}},
          Case{{1080, 1920}, {970, 1810, 100, 100}, {20, 20, 1040, 80}}}) {
        // On the larger screen the bar is 1080 - 40 = 1040 wide and starts at 20; the corner's
        // centre is 60 in from the edges, so it starts at 1080 - 60 - 50 = 970. The smaller screen
        // has the same numbers times 2/3.
        screen = c.screen;
        engine.Step(0.02);
        for (auto [got, want] :
             {std::pair{corner->ScreenRect(), c.corner}, std::pair{stretched->ScreenRect(), c.bar}}) {
            EXPECT_NEAR(got.x, want.x, 0.01) << c.screen.x;
            EXPECT_NEAR(got.y, want.y, 0.01) << c.screen.x;
            EXPECT_NEAR(got.width, want.width, 0.01) << c.screen.x;
            EXPECT_NEAR(got.height, want.height, 0.01) << c.screen.x;
        }
    }
    // The anchored position is in canvas units and does not change with the screen scale.
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-60, -60));
    // A tween that moves the Transform is read back as the anchored position.
    corner->transform()->SetLocalPosition(corner->transform()->localPosition() + Vector3(10, 0, 0));
    EXPECT_NEAR(corner->anchoredPosition().x, -50, 1e-4);
}

TEST_F(UiTest, ClicksGoToTheTopmostElementThatTakesThePointer) {
    int backClicks = 0, frontClicks = 0;
    MakeButton("back", canvas, {0, 0}, &backClicks);
    // In pixels the back button covers x from about 293 to 427 and the front one from about 327 to
    // 460. A tap at 400 is therefore over both, a tap at 310 over the back one alone.
    Button* front = MakeButton("front", canvas, {50, 0}, &frontClicks);
    engine.Step(0.02);
    Vector2 centre(360, 640);
    Tap(centre + Vector2(40, 0), centre + Vector2(40, 0));  // both under the pointer: the later sibling is on top
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    Tap(centre - Vector2(50, 0), centre - Vector2(50, 0));  // only the back one
    EXPECT_EQ(backClicks, 1);
    Tap(centre + Vector2(40, 0), centre + Vector2(300, 300));  // released elsewhere: no click
    EXPECT_EQ(frontClicks, 1);

    front->SetInteractable(false);  // still catches the pointer, does not click
    Tap(centre + Vector2(40, 0), centre + Vector2(40, 0));
    EXPECT_EQ(frontClicks, 1);
    // The count is still 1 from before: the disabled button does not let the tap through to the
    // one behind it.
    EXPECT_EQ(backClicks, 1);
}

TEST_F(UiTest, CanvasGroupsDecideWhatInputReaches) {
    RectTransform* panel = Element("panel", canvas, {0.5f, 0.5f}, {0, 0}, {600, 600});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* inner = Element("inner", panel->gameObject(), {0.5f, 0.5f}, {0, 0}, {300, 300});
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    int clicks = 0;
    Button* b = MakeButton("button", inner->gameObject(), {0, 0}, &clicks);
    engine.Step(0.02);
    struct Case {
        float alpha;
        bool blocks, interactable, innerIgnoresParents;
        bool hit;
        // A running total over the cases, since the counter is not reset; a case that repeats the
        // previous number expects no click.
        int clicksAfter;
    };
    std::vector<Case> cases = {
        {1, true, true, false, true, 1},   {0, true, true, false, true, 2},  // invisible but still in the way
        {1, false, true, false, false, 2},                                   // passes the pointer through, to nothing
        {1, true, false, false, true, 2},  // not interactable: the button ignores the click
        {1, true, false, true, true, 3},   // the inner group ignores its parents
    };
    for (const Case& c : cases) {
        group->SetAlpha(c.alpha);
        group->blocksRaycasts = c.blocks;
        group->interactable = c.interactable;
        innerGroup->ignoreParentGroups = c.innerIgnoresParents;
        // The changed group settings get a frame to take effect before the raycast and the tap.
        engine.Step(0.02);
        EXPECT_EQ(UiSystem::Get().Raycast({360, 640}) == b->gameObject(), c.hit) << c.alpha << c.blocks;
        Tap({360, 640}, {360, 640});
        EXPECT_EQ(clicks, c.clicksAfter) << c.alpha << c.blocks << c.interactable;
    }
    // The last case leaves the inner group ignoring its parents, so the state seen by the button
    // comes from the inner group.
    EXPECT_FLOAT_EQ(EffectiveGroupState(b->gameObject()).alpha, 1);
}

TEST_F(UiTest, DragStartsPastTheThresholdAndCancelsTheClick) {
    RectTransform* rt = Element("pad", canvas, {0.5f, 0.5f}, {0, 0}, {400, 400});
    rt->gameObject()->AddComponent<Image>();
    auto* trigger = rt->gameObject()->AddComponent<EventTrigger>();
    // Declared before the subscriptions that write to it, so it is destroyed after them.
    std::vector<std::string> log;
    auto s1 = trigger->onPointerDown.Subscribe([&](PointerEventData&) { log.push_back("down"); });
    auto s2 = trigger->onBeginDrag.Subscribe([&](PointerEventData&) { log.push_back("begin"); });
    auto s3 = trigger->onDrag.Subscribe(
        [&](PointerEventData& e) { log.push_back("drag " + std::to_string(int(e.delta.x))); });
    auto s4 = trigger->onEndDrag.Subscribe([&](PointerEventData&) { log.push_back("end"); });
    auto s5 = trigger->onPointerUp.Subscribe([&](PointerEventData&) { log.push_back("up"); });
    auto s6 = trigger->onPointerClick.Subscribe([&](PointerEventData&) { log.push_back("click"); });
    engine.Step(0.02);
    auto& ui = UiSystem::Get();
    // All five events are handled in one step, in the order queued, so even a fast drag within a
    // frame gives the full series of calls.
    ui.QueuePointer(3, PointerPhase::Down, {360, 640});
    ui.QueuePointer(3, PointerPhase::Move, {365, 640});  // under the threshold
    ui.QueuePointer(3, PointerPhase::Move, {380, 640});
    ui.QueuePointer(3, PointerPhase::Move, {400, 640});
    ui.QueuePointer(3, PointerPhase::Up, {400, 640});
    engine.Step(0.02);
    // The move to 365 is only 5 from the press and logs nothing. At 380 the drag begins, and its
    // first delta is 15, counted from the last move and not from the press. The release reports up
    // before end, and no click follows.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "begin", "drag 15", "drag 20", "up", "end"}));
}

TEST_F(UiTest, FilledImagesDrawTheirFraction) {
    RectTransform* rt = Element("bar", canvas, {0.5f, 0.5f}, {0, 0}, {300, 30});
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->type = ImageType::Filled;
    auto drawnWidth = [&]() {
        engine.Step(0.02);
        const auto& items = UiSystem::Get().DrawList().items;
        // An empty draw list gives -1, which keeps "nothing drawn" apart from an image of zero
        // width.
        if (items.empty()) return -1.0f;
        float lo = 1e9f, hi = -1e9f;
        for (auto& v : items.back().vertices) {
            lo = std::min(lo, v.position.x);
            hi = std::max(hi, v.position.x);
        }
        return hi - lo;
    };
    img->SetFillAmount(0.5f);
    EXPECT_NEAR(drawnWidth(), 100, 0.01);  // 150 canvas units at 2/3
    img->SetFillAmount(2);
    // A fill above 1 is cut to 1 when set, so the image draws its full 300 units, 200 pixels.
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);
    EXPECT_NEAR(drawnWidth(), 200, 0.01);
    img->SetFillAmount(0);
    EXPECT_EQ(drawnWidth(), -1);
    img->fillMethod = FillMethod::Radial360;
    img->SetFillAmount(0.25f);
    EXPECT_GT(drawnWidth(), 0);
    EXPECT_LT(drawnWidth(), 100.01);  // a quarter turn from the top stays in the right half
}

// Each image is drawn in its own rectangle however deep it lies: a stretched element takes its size from its
// parent's, and an object without a RectTransform between them passes no size on.
TEST_F(UiTest, NestedImagesDrawInTheirOwnRectangles) {
    RectTransform* panel = Element("panel", canvas, {0.5f, 0.5f}, {30, -40}, {600, 300});
    // Stretched over a 600 × 300 panel, the negative size leaves an inset of 560 × 280.
    RectTransform* inset = Element("inset", panel->gameObject(), {0, 0}, {0, 0}, {-40, -20});
    inset->anchorMax = {1, 1};
    RectTransform* corner = Element("corner", inset->gameObject(), {1, 1}, {-25, -10}, {50, 20});
    GameObject* plain = GameObject::Create("plain");
    plain->transform()->SetParent(inset->transform(), false);
    // Its direct parent has no rectangle, so the stretch spans nothing and the element is just its
    // own 50 × 10.
    RectTransform* loose = Element("loose", plain, {0, 0}, {0, 0}, {50, 10});
    loose->anchorMax = {1, 1};
    RectTransform* drawn[] = {panel, inset, corner, loose};
    for (RectTransform* rt : drawn)
        rt->gameObject()->AddComponent<Image>();
    engine.Step(0.02);
    const auto& items = UiSystem::Get().DrawList().items;
    // Fatal on purpose: the loop below uses one index for both the draw items and the drawn array,
    // in hierarchy order, so the counts have to agree first.
    ASSERT_EQ(items.size(), std::size(drawn));
    for (size_t i = 0; i < items.size(); ++i) {
        // The bounds start inverted, so the first vertex sets both. They are then compared with
        // ScreenRect, which ties what is drawn to the rectangle the element reports.
        Vector2 lo(1e9f), hi(-1e9f);
        for (const UiVertex& v : items[i].vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        const UiRect expected = drawn[i]->ScreenRect();
        const std::string name = drawn[i]->gameObject()->Name();
        EXPECT_NEAR(lo.x, expected.xMin(), 1e-3f) << name;
        EXPECT_NEAR(lo.y, expected.yMin(), 1e-3f) << name;
        EXPECT_NEAR(hi.x, expected.xMax(), 1e-3f) << name;
        EXPECT_NEAR(hi.y, expected.yMax(), 1e-3f) << name;
    }
}

TEST_F(UiTest, LayoutGroupPlacesChildrenInSiblingOrder) {
    RectTransform* row = Element("row", canvas, {0.5f, 0.5f}, {0, 0}, {600, 100});
    auto* lg = row->gameObject()->AddComponent<LayoutGroup>();
    lg->spacing = 10;
    lg->childAlignment = TextAnchor::MiddleCenter;
    std::vector<RectTransform*> kids;
    for (const char* n : {"a", "b", "c"})
        kids.push_back(Element(n, row->gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 50}));
    // The order becomes c, a, b, so places have to follow the siblings and not the order of
    // creation.
    kids[2]->transform()->SetAsFirstSibling();
    engine.Step(0.02);
    // Three widths of 100 and two gaps of 10 make 320. Centred in the row that starts at -160,
    // which puts the first centre at -110 and the others 110 apart.
    EXPECT_NEAR(kids[2]->anchoredPosition().x, -110, 1e-3);
    EXPECT_NEAR(kids[0]->anchoredPosition().x, 0, 1e-3);
    EXPECT_NEAR(kids[1]->anchoredPosition().x, 110, 1e-3);
    EXPECT_NEAR(kids[1]->anchoredPosition().y, 0, 1e-3);
}

// Children whose scale moves every frame (a pop animation) keep the places the layout gives them, and a row that
// fits its content is as long as they, their spacing and its padding.
TEST_F(UiTest, LayoutGroupHoldsItsPlacesWhileChildrenScaleAndFitsItsContent) {
    RectTransform* row = Element("row", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* lg = row->gameObject()->AddComponent<LayoutGroup>();
    lg->spacing = 10;
    lg->padding = {12, 8, 0, 0};
    lg->childAlignment = TextAnchor::MiddleCenter;
    // The row starts out 100 wide, less than its children need, so the width checked below must
    // come from the fit.
    lg->fitToContent = true;
    std::vector<RectTransform*> kids;
    for (const char* n : {"a", "b", "c"})
        kids.push_back(Element(n, row->gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 50}));
    for (int frame = 1; frame <= 3; ++frame) {
        // The scale goes through 0.3, 0.6 and 0.9. If the layout counted scaled widths, the row
        // would be 130 wide in the first frame instead of 340.
        for (RectTransform* kid : kids)
            kid->transform()->SetLocalScale(Vector3(0.3f * static_cast<float>(frame)));
        engine.Step(0.02);
        EXPECT_NEAR(row->rect().width, 12 + 3 * 100 + 2 * 10 + 8, 1e-3);
        // The 340 wide row starts at -170; 12 of padding and half a child give -108. The unequal
        // padding shifts the middle child to 2, half the difference between 12 and 8.
        EXPECT_NEAR(kids[0]->anchoredPosition().x, -108, 1e-3) << "frame " << frame;
        EXPECT_NEAR(kids[1]->anchoredPosition().x, 2, 1e-3);
        EXPECT_NEAR(kids[2]->anchoredPosition().x, 112, 1e-3);
    }
}

TEST(RichTextTest, TagsBecomeStyledRuns) {
    Color w = Color::White();
    Color red = *Color::FromHex("#ff0000");
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Runs are listed as text, colour, size and bold, from a white base of size 30. A percentage
    // is taken of the base, so 50% gives 15. Tags that cannot be read or matched stay in the text
    // as written, an unclosed tag holds to the end, and closing the size leaves a colour opened
    // inside it in force.
    std::vector<Case> cases = {
        {"plain", {{"plain", w, 30, false}}},
        {"a <color=#ff0000>b</color> c", {{"a ", w, 30, false}, {"b", red, 30, false}, {" c", w, 30, false}}},
        {"<b>x</b><size=50>y</size>", {{"x", w, 30, true}, {"y", w, 50, false}}},
        {"<size=50%>half</size><size=%>x", {{"half", w, 15, false}, {"<size=%>x", w, 30, false}}},
        {"<color=#ff0000>never closed", {{"never closed", red, 30, false}}},
        {"<size=40><color=red>both</size> colour", {{"both", red, 40, false}, {" colour", red, 30, false}}},
        {"stray </b> and <unknown> tag", {{"stray </b> and <unknown> tag", w, 30, false}}},
        {"<color=#nothex>kept", {{"<color=#nothex>kept", w, 30, false}}},
        {"3 < 4 > 2", {{"3 < 4 > 2", w, 30, false}}},
        {"open <", {{"open <", w, 30, false}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRichText(c.text, w, 30), c.runs) << c.text;
}

// A text with a shadow draws a dark copy first, down and to the right of the text, at the text's opacity.
TEST_F(UiTest, TextShadowIsADarkCopyUnderTheText) {
    RectTransform* rt = Element("label", canvas, {0.5f, 0.5f}, {0, 0}, {300, 60});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->fontSize = 40;
    text->SetText("Level 10");
    text->SetColor(Color(1, 1, 1, 0.5f));
    engine.Step(0.02);
    // One item without the shadow and two with it, so the extra one is the shadow.
    ASSERT_EQ(UiSystem::Get().DrawList().items.size(), 1u);
    text->shadow = true;
    engine.Step(0.02);
    const auto& items = UiSystem::Get().DrawList().items;
    ASSERT_EQ(items.size(), 2u);
    const UiDrawItem& under = items[0];
    const UiDrawItem& over = items[1];
    EXPECT_EQ(under.text, over.text);
    EXPECT_GT(under.origin.x, over.origin.x);
    EXPECT_LT(under.origin.y, over.origin.y) << "below: y is up";
    EXPECT_FLOAT_EQ(under.color.r, 0);
    // The shadow's own opacity of 0.6 is multiplied by the text's 0.5, giving 0.3, so it fades
    // along with the text.
    EXPECT_NEAR(under.color.a, 0.6f * 0.5f, 1e-4f);
}

TEST_F(UiTest, TextWrapsWithinItsRectangle) {
    RectTransform* rt = Element("label", canvas, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->fontSize = 20;
    text->SetText("one two three four five");
    // Layout is called directly with a width and a font, so no frame has to run first.
    auto lines = text->Layout(200, UiSystem::Get().Font());
    ASSERT_GE(lines.size(), 2u);
    for (auto& l : lines)
        EXPECT_LE(l.width, 200.01f);
    text->wrap = false;
    // Without wrapping the same text stays on one line, whatever width is passed.
    EXPECT_EQ(text->Layout(200, UiSystem::Get().Font()).size(), 1u);
}
