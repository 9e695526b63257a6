#include "bench/BenchOnce.h"
#include "bench/LargestLevel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/combat/AttackingUnit.h"
#include "player/combat/UnitHealth.h"
#include "player/combat/WeaponModuleSword.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UnitBase.h"
#include "ui/panels/GameUIController.h"
#include "ui/widgets/UnitHealthBar.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using platform::Vector3;

// A fighter on the player's side, so the dummies are its foes.
class BenchSwordsman : public UnitBase {
public:
    ::UnitKind GetUnitKind() const override { return ::UnitKind::Pet; }
};

// The training ground with 100 swordsmen, each a step from a dummy of its own in a 10 × 10 grid, and a shown bar
// over each of the 200; with `fighters` false, only the training ground.
struct Arena {
    LargestLevel level{false, 0, "Training"};
    std::vector<AttackingUnit*> attackers;

    explicit Arena(bool fighters) {
        if (!level.ready || !fighters) return;
        platform::Template* dummy = platform::Resources::LoadTemplate("templates/Combat/TrainingDummy");
        GameUIController* ui = GameUIController::Instance();
        platform::GameObject* ground = platform::GameObject::Create("Arena Ground");  // beyond the island
        ground->transform()->SetPosition(Vector3(0, -0.5f, 38));
        ground->AddComponent<platform::BoxCollider>()->SetSize(Vector3(60, 1, 60));
        for (int i = 0; i < 100; ++i) {
            const Vector3 at(-20 + (i % 10) * 4.0f, 0, 20 + (i / 10) * 4.0f);
            platform::Instantiate(dummy, at + Vector3(0, 0, 1.2f), platform::IdentityRotation());
            platform::GameObject* go = platform::GameObject::Create("Swordsman");
            go->SetActive(false);
            go->transform()->SetPosition(at);
            auto* cc = go->AddComponent<platform::CharacterController>();
            cc->SetRadius(0.35f);
            cc->SetHeight(1.8f);
            cc->SetCenter(Vector3(0, 0.9f, 0));
            auto* health = go->AddComponent<UnitHealth>();
            health->maxHealth = 100;
            go->AddComponent<BenchSwordsman>();
            go->AddComponent<PlayerMovement>();
            auto* sword = go->AddComponent<WeaponModuleSword>();
            sword->sectorDamage.isActive = true;
            sword->disableMovementTime = 0.35f;
            attackers.push_back(go->AddComponent<AttackingUnit>());
            go->SetActive(true);
            if (UnitHealthBar* bar = ui ? ui->SpawnHealthPanel(health) : nullptr) bar->Show();
        }
        level.engine->Step(1.0 / 60);
    }
    // The animations' hits, at once: every attack started lands in the frame after.
    void Hit() {
        for (AttackingUnit* attacker : attackers)
            if (attacker->LastAttackStage() == AttackStage::StartAttack) attacker->InvokeDealDamage();
    }
};

// One 60 Hz frame of the training ground with 100 fighting swordsmen and 200 shown bars: targeting, attack starts,
// sector blows, the dummies' bars running down and standing up again.
void BM_ArenaFrame(benchmark::State& state) {
    Arena arena(state.range(0) != 0);
    if (!arena.level.ready) {
        state.SkipWithError("the training ground did not start");
        return;
    }
    int starts = 0;
    std::vector<platform::Subscription> watches;
    for (AttackingUnit* attacker : arena.attackers)
        watches.push_back(attacker->OnStartAttack.Subscribe([&starts](AttackingUnit*) { ++starts; }));
    for (auto _ : state) {
        arena.Hit();
        arena.level.engine->Step(1.0 / 60);
    }
    int bars = 0;
    for (auto* bar : platform::Scene::FindObjectsOfType<UnitHealthBar>())
        if (bar->gameObject()->activeInHierarchy()) ++bars;
    state.counters["bars"] = bars;
    state.counters["starts/frame"] = static_cast<double>(starts) / static_cast<double>(state.iterations());
    state.SetLabel(state.range(0) ? "100 swordsmen, 200 bars" : "the training ground alone");
}
BENCHMARK(BM_ArenaFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(BenchMinTime(2));

}  // namespace
