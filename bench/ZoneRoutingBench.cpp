/*
 * Times route searches between three connected zones. The setup builds houses, stairs, an elevator
 * pair and a teleport pair, links the connectors and hands the finished list to the searcher; the
 * bots are placed separately with a zone of their own. Each iteration then asks for one route per
 * bot, and the number of connectors found is reported beside the time.
 */
#include <benchmark/benchmark.h>

#include "frame/landscape/LandscapeZoneConfig.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "world/buildings/Building.h"
#include "world/routing/LandscapeZonesAnchorSearcher.h"
#include "world/traversal/ElevatorController.h"
#include "world/traversal/Stairs.h"
#include "world/traversal/StairsComponent.h"
#include "world/traversal/Teleport.h"

#include <memory>
#include <vector>

namespace {

using platform::GameObject;
using platform::Vector3;

// Three zones of a level: stairs and an elevator between the first two, a teleport pair between the last two,
// among a dozen buildings that join nothing, and 100 bots spread over the zones.
struct RoutingSetup {
    // Declared first, so the engine exists before any object is created and is destroyed after the
    // searcher, as members go in reverse order.
    platform::Engine engine;
    LandscapeZoneConfig zones[3];
    std::vector<GameObject*> bots;
    std::unique_ptr<LandscapeZonesAnchorSearcher> searcher;

    // The object is made inactive and stays so until Finish, which lets parts and links be added
    // first. A null zone leaves out the zone component, as for the stairs, whose two ends name
    // their zones themselves.
    static GameObject* Root(const char* name, const Vector3& at, LandscapeZoneConfig* zone) {
        auto* go = GameObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPosition(at);
        if (zone) go->AddComponent<InLandscapeZoneBuilding>()->landscapeZoneConfig = zone;
        return go;
    }
    static GameObject* Child(GameObject* root, const Vector3& local) {
        auto* go = GameObject::Create("Part");
        go->transform()->SetParent(root->transform(), false);
        go->transform()->SetLocalPosition(local);
        return go;
    }
    // Called last for each building: the Building component is added once the parts are in place,
    // and only then is the whole object activated.
    static Building* Finish(GameObject* root) {
        auto* building = root->AddComponent<Building>();
        root->SetActive(true);
        return building;
    }

    RoutingSetup() {
        platform::Log::SetStderr(false);
        std::vector<Building*> buildings;
        for (int i = 0; i < 12; ++i)
            buildings.push_back(Finish(Root("House", {i * 3.0f, 0, 20}, &zones[i % 3])));
        GameObject* stairs = Root("Stairs", {0, 0, 0}, nullptr);
        auto* climb = Child(stairs, {0, 0, 0})->AddComponent<Stairs>();
        auto* top = Child(stairs, {0, 3, 0})->AddComponent<StairsComponent>();
        auto* bottom = Child(stairs, {0, 0, -1})->AddComponent<StairsComponent>();
        // Each end names the zone a character steps out into: the upper one at height 3 leads to
        // zones[1], the lower one to zones[0].
        top->onExitLandscapeZone = &zones[1];
        bottom->onExitLandscapeZone = &zones[0];
        climb->topTransform = top->transform();
        climb->bottomTransform = bottom->transform();
        buildings.push_back(Finish(stairs));
        GameObject* low = Root("Elevator low", {6, 0, 0}, &zones[0]);
        GameObject* high = Root("Elevator high", {6, 3, 3}, &zones[1]);
        auto* up = Child(low, {0, 0, 0})->AddComponent<ElevatorController>();
        auto* down = Child(high, {0, 0, 0})->AddComponent<ElevatorController>();
        // The two cabins refer to each other, so both must exist before either link is set. The
        // teleports below are paired in the same way.
        up->exitElevator = down;
        down->exitElevator = up;
        buildings.push_back(Finish(low));
        buildings.push_back(Finish(high));
        GameObject* near = Root("Teleport near", {10, 3, 6}, &zones[1]);
        GameObject* far = Root("Teleport far", {30, 0, 6}, &zones[2]);
        auto* a = Child(near, {0, 0, 0})->AddComponent<Teleport>();
        auto* b = Child(far, {0, 0, 0})->AddComponent<Teleport>();
        a->teleportTo = b;
        b->teleportTo = a;
        buildings.push_back(Finish(near));
        buildings.push_back(Finish(far));
        for (int i = 0; i < 100; ++i) {
            auto* bot = GameObject::Create("Bot");
            // Bots of zones[1] stand at height 3, level with the top of the stairs, and the others
            // at 0. Bot 4 is at (1.2, 3, -3).
            bot->transform()->SetPosition({i * 0.3f, (i % 3) == 1 ? 3.0f : 0.0f, -3});
            bot->AddComponent<InLandscapeZoneCharacter>()->landscapeZoneConfig = &zones[i % 3];
            bots.push_back(bot);
        }
        // Created at the end, when every building is linked and active.
        searcher = std::make_unique<LandscapeZonesAnchorSearcher>(buildings, nullptr);
    }
};

// One frame of 100 bots each asking for its route to another zone (one or two connectors away).
void BM_RouteHundredBotsAcrossThreeZones(benchmark::State& state) {
    RoutingSetup setup;
    size_t found = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < setup.bots.size(); ++i) {
            GameObject* bot = setup.bots[i];
            // The target is never the bot's own zone. The first fifty bots ask for the next zone,
            // so bot 4 goes from 1 to 2; for the rest i / 50 adds one more, so bot 52 goes from 1
            // to 0.
            auto route = setup.searcher->GetClosestBuildingsToCharacter(
                bot->transform(), bot->GetComponent<InLandscapeZoneCharacter>(), &setup.zones[(i + 1 + i / 50) % 3]);
            // A search without a result counts as zero connectors.
            found += route ? route->size() : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    // The total is divided by the iterations, giving connectors per frame for all the bots
    // together, not per bot.
    state.counters["connectors"] = benchmark::Counter(static_cast<double>(found) / state.iterations());
}
BENCHMARK(BM_RouteHundredBotsAcrossThreeZones)->Unit(benchmark::kMicrosecond);

}  // namespace
