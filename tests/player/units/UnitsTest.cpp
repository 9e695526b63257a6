/*
 * Covers three things units are asked for: whether two of them are allies, how large they are, and
 * which of them exist now. Make builds a unit on an object that stays inactive until it is
 * complete. Units enter the list held by the current InGameContext, so SetUp installs a fresh one,
 * and the last test removes it to see what happens without a list.
 */
#include <gtest/gtest.h>

#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/physics/CharacterController.h"
#include "player/units/AlliesController.h"
#include "player/units/UnitBase.h"
#include "player/units/UnitsList.h"
#include "player/units/UserUnit.h"

#include <memory>

using namespace platform;

namespace {

// A unit whose kind is fixed at compile time. The leading :: on the return type is needed because
// UnitBase has a member called UnitKind that would hide the enum.
template <UnitKind K>
class KindUnit : public UnitBase {
public:
    ::UnitKind GetUnitKind() const override { return K; }
};

class UnitsTest : public ::testing::Test {
protected:
    void SetUp() override { InGameContext::SetCurrent(std::make_unique<InGameContext>()); }

    // A negative radius means no CharacterController at all, which is not the same as a capsule of
    // radius 0.
    template <class T>
    T* Make(const char* name, float capsuleRadius = -1) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        if (capsuleRadius >= 0) go->AddComponent<CharacterController>()->SetRadius(capsuleRadius);
        T* unit = go->AddComponent<T>();
        go->SetActive(true);
        return unit;
    }

    Engine engine;
};

TEST_F(UnitsTest, AlliesAreOneKindOrThePlayerAndThePet) {
    auto* player = Make<UserUnit>("Player");
    auto* dog = Make<KindUnit<UnitKind::Pet>>("Dog");
    auto* zombie = Make<UnitBase>("Zombie");
    auto* monster = Make<KindUnit<UnitKind::Enemy>>("Monster");
    auto* sheep = Make<KindUnit<UnitKind::PeacefulAnimal>>("Sheep");
    auto* farmer = Make<KindUnit<UnitKind::Farmer>>("Farmer");
    struct Case {
        IUnit* a;
        IUnit* b;
        bool allies;
    };
    // A plain UnitBase counts as Enemy, so zombie and monster are of one kind. Player and pet are
    // the one mixed pair, checked in both orders; a null on either side gives false.
    for (Case k : {Case{player, dog, true}, Case{dog, player, true}, Case{player, player, true},
                   Case{zombie, monster, true}, Case{player, sheep, false}, Case{sheep, zombie, false},
                   Case{player, farmer, false}, Case{player, nullptr, false}, Case{nullptr, zombie, false}})
        EXPECT_EQ(AlliesController::IsAllies(k.a, k.b), k.allies)
            << (k.a ? k.a->GetGameObject()->Name() : "null") << " " << (k.b ? k.b->GetGameObject()->Name() : "null");
}

TEST_F(UnitsTest, RadiusComesFromTheCapsuleExceptForThePlayer) {
    EXPECT_FLOAT_EQ(Make<UnitBase>("Zombie", 0.7f)->SizeRadius(), 0.7f);
    EXPECT_FLOAT_EQ(Make<UnitBase>("Ghost")->SizeRadius(), 0);
    // The capsule of 0.9 is there to show that the player's radius stays 0 even with one present.
    auto* player = Make<UserUnit>("Player", 0.9f);
    EXPECT_FLOAT_EQ(player->SizeRadius(), 0);
    EXPECT_EQ(player->UnitKind(), UnitKind::UserUnit);
    EXPECT_EQ(Make<UnitBase>("Zombie")->UnitKind(), UnitKind::Enemy);
}

TEST_F(UnitsTest, UnitListFollowsCreationAndDestruction) {
    // The list walked each frame holds the same units in the same order, each with its own transform.
    const auto listed = [] {
        std::vector<std::pair<IUnit*, platform::Transform*>> units;
        // Units returns null when there is no current context, so the pointer is tested before the
        // walk.
        if (const std::vector<ListedUnit>* list = UnitsList::Units())
            for (const ListedUnit& entry : *list)
                units.emplace_back(entry.unit, entry.transform);
        return units;
    };
    const auto withTransforms = [](std::vector<IUnit*> units) {
        std::vector<std::pair<IUnit*, platform::Transform*>> pairs;
        for (IUnit* unit : units)
            pairs.emplace_back(unit, unit->GetTransform());
        return pairs;
    };
    auto* a = Make<UnitBase>("A");
    auto* player = Make<UserUnit>("Player");
    auto* b = Make<UnitBase>("B");
    EXPECT_EQ(UnitsList::All(), (std::vector<IUnit*>{a, player, b}));
    EXPECT_EQ(listed(), withTransforms({a, player, b}));
    Destroy(a->gameObject());
    // The step lets the destruction go through. The others keep their order and C, made
    // afterwards, joins at the end.
    engine.Step(0.02);
    auto* c = Make<UnitBase>("C");
    EXPECT_EQ(UnitsList::All(), (std::vector<IUnit*>{player, b, c}));
    EXPECT_EQ(listed(), withTransforms({player, b, c}));
    // Without a context All gives an empty vector but Units gives null, so callers of the two need
    // different checks.
    InGameContext::SetCurrent(nullptr);
    Make<UnitBase>("Outside a level");  // no list: nothing happens
    EXPECT_TRUE(UnitsList::All().empty());
    EXPECT_EQ(UnitsList::Units(), nullptr);
}

}  // namespace
