#include "ScreenshotSupport.h"
#include "frame/GameConfig.h"
#include "frame/pool/ObjectsPool.h"
#include "levels/LevelRoad.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Graphic.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/PlayerHealthController.h"
#include "player/combat/UnitHealth.h"
#include "player/units/UnitMovementStatesController.h"
#include "ui/GameUiConfig.h"
#include "ui/UIExtensions.h"
#include "ui/widgets/HealthBarFactory.h"
#include "ui/widgets/UiObjectInfosPanel.h"
#include "ui/widgets/UnitHealthBar.h"

#include <cmath>

namespace {

using platform::GameObject;
using platform::Resources;
using platform::Template;
using platform::Vector3;

// Bars over units of the first highland level, made as its creatures will make them: through the interface's root.
class HealthBarsTest : public LevelRoad {
protected:
    // A unit with health standing on the valley's ground, its object woken with these values.
    static UnitHealth* MakeUnit(const char* name, const Vector3& at, int max = 100,
                                HealthBarOptions options = HealthBarOptions::Default()) {
        auto* go = GameObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* health = go->AddComponent<UnitHealth>();
        health->maxHealth = max;
        health->healthBarOptions = options;
        go->SetActive(true);
        return health;
    }
    static UnitHealthBar* Spawn(UnitHealth* health) {
        return InGameContext::Find<GameUIController>()->SpawnHealthPanel(health);
    }
    static float Line(UnitHealthBar* bar) { return bar->lineImage->fillAmount(); }
    static float Trail(UnitHealthBar* bar) { return bar->progressImage->fillAmount(); }
    static Template* BarTemplate(const char* name) {
        return Resources::LoadTemplate(std::string("templates/ui/") + name);
    }
    // Seconds of game time, in steps of 0.02 s.
    void Wait(double seconds) { Steps(static_cast<int>(std::lround(seconds / 0.02))); }
};

// A hit from 100 % to 60 %: the line is at 0.6 at once, the trail waits 0.4 s, then runs down at one fill a
// second to within 0.01 of it. A second hit during the wait starts the wait again from the new value; a heal
// while the trail runs sets both fills; a maximum of 0 shows an empty bar.
TEST_F(HealthBarsTest, TheLineDropsAtOnceAndTheTrailFollowsAfterItsDelay) {
    ASSERT_TRUE(StartGameAt(6));
    UnitHealth* health = MakeUnit("Dummy", PlayerPosition() + Vector3(2, 0, 2));
    UnitHealthBar* bar = Spawn(health);
    ASSERT_TRUE(bar);
    bar->Show();
    EXPECT_FLOAT_EQ(Line(bar), 1);
    EXPECT_FLOAT_EQ(Trail(bar), 1);

    HealthExtensions::DoDamage(health, 40, nullptr);
    EXPECT_FLOAT_EQ(Line(bar), 0.6f);
    Wait(0.38);
    EXPECT_FLOAT_EQ(Trail(bar), 1) << "still waiting";
    Wait(0.1);
    EXPECT_LT(Trail(bar), 1);
    EXPECT_GT(Trail(bar), 0.9f);
    Wait(0.4);
    EXPECT_NEAR(Trail(bar), 0.6f, 0.011f);

    HealthExtensions::DoDamage(health, 20, nullptr);
    Wait(0.3);
    HealthExtensions::DoDamage(health, 20, nullptr);
    EXPECT_FLOAT_EQ(Line(bar), 0.2f);
    Wait(0.3);
    EXPECT_NEAR(Trail(bar), 0.6f, 0.011f) << "the wait starts again: the trail never jumps";
    Wait(0.2);
    const float running = Trail(bar);
    EXPECT_LT(running, 0.6f);
    EXPECT_GT(running, 0.2f);
    HealthExtensions::DoHeal(health, 30, nullptr);
    EXPECT_FLOAT_EQ(Line(bar), 0.5f);
    EXPECT_FLOAT_EQ(Trail(bar), 0.5f);
    Wait(0.6);
    EXPECT_FLOAT_EQ(Trail(bar), 0.5f) << "the trail stopped with the heal";

    health->SetMaxHealth(0);
    EXPECT_FLOAT_EQ(Line(bar), 0);
    EXPECT_FALSE(std::isnan(Trail(bar)));
}

// The unit's own template first, then its kind's, then the first configured one.
TEST_F(HealthBarsTest, TheTemplateIsTheUnitsOwnThenItsKindsThenTheFirst) {
    ASSERT_TRUE(StartGameAt(6));
    const HealthBarFactory factory(Game::GameConfig()->GameUiConfig->healthBars);
    Template* bar = BarTemplate("HealthBar");
    Template* player = BarTemplate("PlayerHealthBar");
    ASSERT_TRUE(bar && player);
    struct Case {
        HealthBarType type;
        Template* custom;
        Template* expected;
    };
    for (const Case& c : {Case{HealthBarType::Default, nullptr, bar}, Case{HealthBarType::UserUnit, nullptr, player},
                          Case{HealthBarType::EnemyBoss, nullptr, bar}, Case{HealthBarType::Enemy, player, player}}) {
        HealthBarOptions options;
        options.HealthBarType = c.type;
        options.CustomPrefab = c.custom;
        EXPECT_EQ(factory.GetPrefab(options), c.expected) << static_cast<int>(c.type);
    }
    EXPECT_EQ(HealthBarFactory({}).GetPrefab({}), nullptr) << "no templates, no bars";
}

// A bar floats 2.8 units (and the unit's own offset) above its unit wherever it goes. When the unit is gone the
// bar goes back to the pool, and the next unit's bar is that same object, now following the new unit only.
TEST_F(HealthBarsTest, BarsFollowTheirUnitAndComeFromThePool) {
    ASSERT_TRUE(StartGameAt(6));
    platform::LogCapture log;
    HealthBarOptions raised;
    raised.AditionalWorldOffset = Vector3(0, 0.5f, 0);
    UnitHealth* first = MakeUnit("First", PlayerPosition() + Vector3(2, 0, 2), 100, raised);
    UnitHealthBar* bar = Spawn(first);
    ASSERT_TRUE(bar);
    bar->Show();
    auto* panel = InGameContext::Find<UiObjectInfosPanel>();
    auto expectOver = [&](UnitHealth* unit, float height) {
        const platform::Vector2 at = UIExtensions::WorldToLocalPointInRectangle(
            panel->rectTransform.Get(), unit->transform()->position() + Vector3(0, height, 0));
        EXPECT_NEAR(bar->transform()->localPosition().x, at.x, 0.01f);
        EXPECT_NEAR(bar->transform()->localPosition().y, at.y, 0.01f);
    };
    Steps(2);
    expectOver(first, 3.3f);
    first->transform()->SetPosition(first->transform()->position() + Vector3(1, 0, 1));
    Steps(1);
    expectOver(first, 3.3f);

    platform::Ref<GameObject> barObject = bar->gameObject();
    Template* prefab = BarTemplate("HealthBar");
    const int resting = ObjectsPool::CachedCount(prefab);
    platform::Destroy(first->gameObject());
    Steps(2);
    ASSERT_TRUE(barObject) << "given back, not destroyed";
    EXPECT_FALSE(barObject->activeSelf());
    EXPECT_EQ(ObjectsPool::CachedCount(prefab), resting + 1);

    UnitHealth* second = MakeUnit("Second", PlayerPosition() + Vector3(-2, 0, 2), 50);
    HealthExtensions::DoDamage(second, 10, nullptr);
    UnitHealthBar* again = Spawn(second);
    ASSERT_EQ(again, bar) << "the pool's bar";
    EXPECT_EQ(ObjectsPool::CachedCount(prefab), resting);
    again->Show();
    EXPECT_FLOAT_EQ(Line(again), 0.8f);
    EXPECT_FLOAT_EQ(Trail(again), 1) << "it starts as a new bar, not with the last unit's fills";
    Wait(0.8);
    EXPECT_NEAR(Trail(again), 0.8f, 0.011f);
    expectOver(second, 2.8f);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

// Scaling in from nothing takes 1.732 x 0.5 s; a bar at scale 0 that hides stays active; the unit's death hides
// its bar, which ends inactive.
TEST_F(HealthBarsTest, ShowHideAndTheUnitsDeath) {
    ASSERT_TRUE(StartGameAt(6));
    UnitHealth* health = MakeUnit("Dummy", PlayerPosition() + Vector3(2, 0, 2));
    UnitHealthBar* bar = Spawn(health);
    ASSERT_TRUE(bar);
    bar->Deactivate();
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    bar->gameObject()->SetActive(true);
    bar->Hide();
    EXPECT_TRUE(bar->gameObject()->activeSelf()) << "at scale 0 already";
    bar->Show();
    Wait(0.8);
    EXPECT_LT(bar->transform()->localScale().x, 1);
    Wait(0.1);
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1);
    HealthExtensions::DoDamage(health, 1000, nullptr);
    Wait(0.9);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 0);
}

// The player's bar is hidden in calm play, shows while he fights, and after a fight scales out again.
TEST_F(HealthBarsTest, ThePlayersBarShowsOnlyWhileHeFights) {
    ASSERT_TRUE(StartGameAt(6));
    auto* health = Player()->GetComponent<PlayerHealthController>();
    auto* states = Player()->GetComponent<UnitMovementStatesController>();
    ASSERT_TRUE(health && states && health->HealthBar());
    UnitHealthBar* bar = health->HealthBar();
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    states->SetOnFight(true, "zombie");
    Wait(1);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 1);
    states->SetOnFight(false, "zombie");
    Wait(1);
    EXPECT_FALSE(bar->gameObject()->activeSelf());

    // Killed in calm play his bar stays hidden after the respawn; killed in a fight it is back with him.
    HealthExtensions::DoDamage(health, 1000, nullptr);
    Wait(4.3);
    ASSERT_TRUE(health->IsAlive());
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    states->SetOnFight(true, "zombie");
    Wait(1);
    HealthExtensions::DoDamage(health, 1000, nullptr);
    Wait(1);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "the bar hides with his death";
    Wait(4);
    ASSERT_TRUE(health->IsAlive());
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Line(bar), 1);
}

// Bad set-ups: without a world-anchored layer there is no bar; a template without a bar component is logged and
// leaves nothing behind.
class HealthBarFactoryTest : public GameFixture {};

TEST_F(HealthBarFactoryTest, NoLayerNoBarAndATemplateWithoutABarIsLogged) {
    folders.resources.Write("NotABar.json", R"({"object": {"id": 1, "name": "NotABar",
        "components": [{"type": "RectTransform"}]}})");
    Template* notABar = Resources::LoadTemplate("NotABar");
    ASSERT_TRUE(notABar);
    auto* unit = GameObject::Create("Unit")->AddComponent<UnitHealth>();
    HealthBarFactory factory({{HealthBarType::Default, notABar}});
    EXPECT_EQ(factory.SpawnHealthPanel(unit), nullptr) << "no layer in the scene";

    auto* layer = GameObject::Create("Layer");
    layer->AddComponent<platform::RectTransform>();
    auto* panel = layer->AddComponent<UiObjectInfosPanel>();
    platform::LogCapture log;
    EXPECT_EQ(factory.SpawnHealthPanel(unit), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "has no UnitHealthBar"));
    EXPECT_TRUE(panel->elements.empty());
}

// What the player sees: a hurt unit beside him with its bar, the trail still showing the last hit; then, in a
// fight, his own bar as well.
TEST_F(HealthBarsTest, ScreenshotOfAUnitWithItsBar) {
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    ASSERT_TRUE(StartGameAt(6));
    UnitHealth* health = MakeUnit("Dummy", PlayerPosition() + Vector3(-1.6f, 0, 1.2f));
    auto* body = GameObject::Create("Body");
    body->SetActive(false);
    body->transform()->SetParent(health->transform(), false);
    body->transform()->SetLocalPosition(Vector3(0, 0.9f, 0));
    body->transform()->SetLocalScale(Vector3(0.8f, 1.8f, 0.8f));
    body->AddComponent<platform::MeshFilter>()->primitive = "Cube";
    body->AddComponent<platform::MeshRenderer>()->authoredColor = platform::Color(0.55f, 0.36f, 0.2f, 1);
    body->SetActive(true);
    UnitHealthBar* bar = Spawn(health);
    ASSERT_TRUE(bar);
    bar->Show();
    Wait(1);
    HealthExtensions::DoDamage(health, 35, nullptr);
    Wait(0.5);
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "health-bar-over-a-unit.png", pixels, width, height));

    // In a fight the player's own green bar is over him too.
    Player()->GetComponent<UnitMovementStatesController>()->SetOnFight(true, "dummy");
    HealthExtensions::DoDamage(Player()->GetComponent<PlayerHealthController>(), 20, nullptr);
    Wait(1.5);
    ASSERT_TRUE(TakeScreenshot(engine, DT, "health-bar-player-fighting.png", pixels, width, height));
}

}  // namespace
