/*
 * Checks how a unit's health changes and which events it raises, in what order. MakeUnitHealth
 * brings a health to a known start, a HealthRecorder then subscribes and writes each event down as
 * a short string, and the test compares that list after calling HealthExtensions or SetMaxHealth.
 * The recorder has to be attached after the setup, or the setup's own events would stand in the
 * list. The last test loads authored values from a template instead, to see how bad ones are
 * handled.
 */
#include <gtest/gtest.h>

#include "frame/GameFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/ImmortalUnitHealth.h"
#include "player/combat/UnitHealth.h"

#include <limits>
#include <string>
#include <vector>

namespace {

using HealthEventKind = HealthChangeEvent::HealthChangeEventType;

constexpr int HEALTH_INT_MAX = std::numeric_limits<int>::max();
constexpr int HEALTH_INT_MIN = std::numeric_limits<int>::min();

// Every event a health raised, in order, as "change:<delta>", "die" or "alive".
struct HealthRecorder {
    std::vector<std::string> seen;
    platform::Subscription a, b, c;
    void Watch(UnitHealth* health) {
        // The handlers hold a pointer to this recorder, so it must not be copied or moved once
        // Watch has run: events would still go to the original.
        a = health->OnChangeHealth().Subscribe(
            [this](const HealthChangeEvent& e) { seen.push_back("change:" + std::to_string(e.HealthChange)); });
        b = health->OnDie().Subscribe([this](const HealthChangeEvent&) { seen.push_back("die"); });
        c = health->OnAlive().Subscribe([this](const HealthChangeEvent&) { seen.push_back("alive"); });
    }
};

// A unit's health made with the given authored values, woken, then set to `start`.
template <class T = UnitHealth>
T* MakeUnitHealth(int max, int start, int limit = UnitHealth::NO_DAMAGE_LIMIT) {
    auto* go = platform::GameObject::Create("Unit");
    go->SetActive(false);
    auto* health = go->AddComponent<T>();
    health->maxHealth = max;
    health->maxDamagePerHit = limit;
    go->SetActive(true);
    // Waking has filled the health to its maximum, and this brings it down to `start`. A set is
    // not held by the per-hit limit, so 50 of 100 is reached even with a limit of 30. A start of 0
    // leaves the unit dead.
    HealthExtensions::SetHealth(health, start, nullptr);
    return health;
}

struct HealthCase {
    const char* name;
    int max, start, limit;
    HealthEventKind type;
    int amount;  // damage, heal or the new value
    // `reported` is the change after limit and clamping, so 5 damage on 3 health reports -3. An
    // ignored event reports the amount asked for instead: 3 damage on the dead gives -3, although
    // the health stays at 0.
    int after, reported;
    std::vector<std::string> raised;
};

// The limit applies to the size of a hit in either direction: -100 damage with a limit of 30 heals
// by 30, from 50 to 80. The cases with the extreme ints guard the arithmetic, for negating the
// least int or adding the greatest to 5 would overflow before the clamp to 0..max. The change
// event comes before "die" or "alive", and it is raised even when the change is 0.
TEST(UnitHealthTest, DamageHealAndSetClampAndRaiseInOrder) {
    const std::vector<HealthCase> cases = {
        {"damage past zero dies once", 10, 3, HEALTH_INT_MAX, HealthEventKind::Damage, 5, 0, -3, {"change:-3", "die"}},
        {"damage limited per hit", 100, 100, 30, HealthEventKind::Damage, 100, 70, -30, {"change:-30"}},
        {"negative damage limited the other way", 100, 50, 30, HealthEventKind::Damage, -100, 80, 30, {"change:30"}},
        {"the least int as damage saturates",
         10,
         5,
         HEALTH_INT_MAX,
         HealthEventKind::Damage,
         HEALTH_INT_MIN,
         10,
         5,
         {"change:5"}},
        {"a whole int of damage",
         10,
         5,
         HEALTH_INT_MAX,
         HealthEventKind::Damage,
         HEALTH_INT_MAX,
         0,
         -5,
         {"change:-5", "die"}},
        {"a zero limit stops every hit", 10, 10, 0, HealthEventKind::Damage, 4, 10, 0, {"change:0"}},
        {"heal adds", 10, 5, HEALTH_INT_MAX, HealthEventKind::Heal, 3, 8, 3, {"change:3"}},
        {"heal at full still raises", 10, 10, HEALTH_INT_MAX, HealthEventKind::Heal, 4, 10, 0, {"change:0"}},
        {"a whole int of heal does not wrap",
         10,
         5,
         HEALTH_INT_MAX,
         HealthEventKind::Heal,
         HEALTH_INT_MAX,
         10,
         5,
         {"change:5"}},
        {"set is not limited per hit", 100, 100, 30, HealthEventKind::Set, 10, 10, -90, {"change:-90"}},
        {"set to zero dies", 10, 4, HEALTH_INT_MAX, HealthEventKind::Set, 0, 0, -4, {"change:-4", "die"}},
        {"set above the maximum clamps", 10, 4, HEALTH_INT_MAX, HealthEventKind::Set, 50, 10, 6, {"change:6"}},
        {"set to the least int",
         10,
         4,
         HEALTH_INT_MAX,
         HealthEventKind::Set,
         HEALTH_INT_MIN,
         0,
         -4,
         {"change:-4", "die"}},
        {"set revives the dead", 10, 0, HEALTH_INT_MAX, HealthEventKind::Set, 10, 10, 10, {"change:10", "alive"}},
        {"damage on the dead is ignored", 10, 0, HEALTH_INT_MAX, HealthEventKind::Damage, 3, 0, -3, {}},
        {"heal on the dead is ignored", 10, 0, HEALTH_INT_MAX, HealthEventKind::Heal, 3, 0, 3, {}},
    };
    platform::Engine engine;
    for (const HealthCase& c : cases) {
        SCOPED_TRACE(c.name);
        UnitHealth* health = MakeUnitHealth(c.max, c.start, c.limit);
        HealthRecorder recorder;
        recorder.Watch(health);
        // An object apart from the unit, so the check below tells the caller's actor from the
        // health's own object.
        auto* actor = platform::GameObject::Create("Actor");
        HealthChangeEvent result =
            c.type == HealthEventKind::Damage ? HealthExtensions::DoDamage(health, c.amount, actor)
            : c.type == HealthEventKind::Heal ? HealthExtensions::DoHeal(health, c.amount, actor)
                                              : HealthExtensions::SetHealth(health, c.amount, actor);
        EXPECT_EQ(health->CurrentHealth(), c.after);
        EXPECT_EQ(result.HealthChange, c.reported);
        EXPECT_EQ(result.StartHealth, c.start);
        EXPECT_EQ(result.Actor, actor);
        EXPECT_EQ(result.Target, health);
        // No events raised means the call was refused. A change of 0 is not a refusal: it is
        // raised and keeps its own type.
        EXPECT_EQ(result.EventType, c.raised.empty() ? HealthEventKind::Ignored : c.type);
        EXPECT_EQ(recorder.seen, c.raised);
    }
}

// Every write of the maximum raises a Set event, even when nothing is cut. From 8, a maximum of 5
// gives -3; 20 leaves the 5 alone and gives 0; a maximum of 0 takes the last 5 and kills. After
// that the unit is dead, so the heal at the end is ignored.
TEST(UnitHealthTest, WritingTheMaximumClampsWithASetEventAndZeroKills) {
    platform::Engine engine;
    UnitHealth* health = MakeUnitHealth(10, 8);
    HealthRecorder recorder;
    recorder.Watch(health);
    std::vector<HealthEventKind> types;
    auto sub = health->OnChangeHealth().Subscribe([&](const HealthChangeEvent& e) { types.push_back(e.EventType); });
    health->SetMaxHealth(5);
    EXPECT_EQ(health->CurrentHealth(), 5);
    health->SetMaxHealth(20);
    EXPECT_EQ(health->CurrentHealth(), 5) << "a larger maximum does not refill";
    health->SetMaxHealth(0);
    EXPECT_FALSE(health->IsAlive());
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"change:-3", "change:0", "change:-5", "die"}));
    EXPECT_EQ(types, (std::vector<HealthEventKind>{HealthEventKind::Set, HealthEventKind::Set, HealthEventKind::Set}));
    health->SetMaxHealth(-4);
    EXPECT_EQ(health->CurrentHealth(), 0) << "a negative maximum holds the health at 0";
    EXPECT_EQ(HealthExtensions::DoHeal(health, 5, nullptr).EventType, HealthEventKind::Ignored);
}

// Reaching 0 raises no "die", and IsAlive stays true there. Each event that begins at 0 raises
// "alive" after its change, even one that leaves the health at 0: the second hit gives "change:0"
// and "alive", the heal of 4 gives "change:4" and "alive". The last heal begins at 4 and gives its
// change alone.
TEST(UnitHealthTest, ImmortalTakesEveryEventNeverDiesAndComesBackFromEachZero) {
    platform::Engine engine;
    auto* health = MakeUnitHealth<ImmortalUnitHealth>(10, 2);
    HealthRecorder recorder;
    recorder.Watch(health);
    HealthExtensions::DoDamage(health, 5, nullptr);
    EXPECT_EQ(health->CurrentHealth(), 0);
    EXPECT_TRUE(health->IsAlive());
    HealthExtensions::DoDamage(health, 1, nullptr);
    HealthExtensions::DoHeal(health, 4, nullptr);
    HealthExtensions::DoHeal(health, 1, nullptr);
    EXPECT_EQ(health->CurrentHealth(), 5);
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{"change:-2", "change:0", "alive", "change:4", "alive", "change:1"}));
}

TEST(UnitHealthTest, StartsFullAtCreationWithItsOwnObjectAsActor) {
    platform::Engine engine;
    auto* go = platform::GameObject::Create("Unit");
    go->SetActive(false);
    auto* health = go->AddComponent<UnitHealth>();
    health->maxHealth = 25;
    HealthChangeEvent first;
    // Subscribed while the object is inactive, because the first event is raised as it wakes. The
    // health goes from its default of 1 to 25, which makes a change of 24.
    auto sub = health->OnChangeHealth().Subscribe([&](const HealthChangeEvent& e) { first = e; });
    go->SetActive(true);
    EXPECT_EQ(health->CurrentHealth(), 25);
    EXPECT_EQ(first.StartHealth, 1) << "the field's default, before the first event";
    EXPECT_EQ(first.HealthChange, 24);
    EXPECT_EQ(first.Actor, go);
}

// Authored health with bad values: logged, and the unit is at its safe value.
class UnitHealthConfigTest : public GameFixture {};

// The two bad values are treated differently. A maximum of 0 is logged but kept, so the unit
// starts dead; a negative limit is replaced by NO_DAMAGE_LIMIT and not by 0, since a limit of 0
// would stop every hit.
TEST_F(UnitHealthConfigTest, AZeroMaximumStartsDeadAndANegativeLimitIsRefused) {
    folders.resources.Write("Dummy.json", R"({"object": {"id": 1, "name": "Dummy", "components": [
        {"type": "UnitHealth", "fields": {"maxHealth": 0, "maxDamagePerHit": -5,
          "healthBarOptions": {"HealthBarType": "Enemy", "AditionalWorldOffset": [0, 0.5, 0]}}}]}})");
    platform::LogCapture log;
    auto* dummy = platform::Instantiate(platform::Resources::LoadTemplate("Dummy"));
    ASSERT_TRUE(dummy);
    auto* health = dummy->GetComponent<UnitHealth>();
    ASSERT_TRUE(health);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "maxHealth is 0"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "maxDamagePerHit is -5"));
    EXPECT_FALSE(health->IsAlive());
    EXPECT_EQ(health->CurrentHealth(), 0);
    EXPECT_EQ(health->maxDamagePerHit, UnitHealth::NO_DAMAGE_LIMIT);
    EXPECT_EQ(health->HealthBarOptions().HealthBarType, HealthBarType::Enemy);
    EXPECT_FLOAT_EQ(health->HealthBarOptions().AditionalWorldOffset.y, 0.5f);
    // Play goes on: a revival to a value above the maximum stays at 0, and nothing raises death twice.
    int deaths = 0;
    auto sub = health->OnDie().Subscribe([&](const HealthChangeEvent&) { ++deaths; });
    // The 5 is clamped to the maximum of 0, so the unit stays dead and the damage after it finds
    // nothing to kill.
    HealthExtensions::SetHealth(health, 5, nullptr);
    HealthExtensions::DoDamage(health, 5, nullptr);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(health->CurrentHealth(), 0);
}

}  // namespace
