/*
 * Works out what a biome has earned from the time since its last claim and the number of its built
 * buildings. Awake fetches the stored record, Start collects the money-making buildings, brings
 * the record up to date and joins the income panel. The amounts are computed afresh on each call
 * from the clock and the buildings, so nothing has to be counted up while the map is open.
 */
#include "worldmap/MapBiomIncomeController.h"

#include "frame/Game.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/remote/MetaRemoteData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "worldmap/UiMapBiomIncomePanel.h"
#include "worldmap/WorldMapBuilding.h"
#include "worldmap/WorldMapBuildingsController.h"

#include <algorithm>
#include <cmath>

BLOCKYARD_REGISTER(MapBiomIncomeController);

namespace {
const MetaRemoteData& Tuning() {
    return MapBiomIncomeData::Tuning();
}
// Float products such as 20 s × 0.05 land a hair above the whole number they stand for.
constexpr double ROUNDING_SLACK = 1e-4;
}  // namespace

void MapBiomIncomeController::Awake() {
    if (MapBiomIncomeData* store = Game::MapBiomIncomeData()) biomInfo = store->Get(gameObject()->Name());
}

void MapBiomIncomeController::Start() {
    // The buildings are classified before they are counted.
    if (auto* buildings = platform::Scene::FindObjectOfType<WorldMapBuildingsController>()) buildings->BuildingInfos();
    for (WorldMapBuilding* building : gameObject()->GetComponentsInChildren<WorldMapBuilding>())
        if (building->GenerateMoney()) myBuildings.emplace_back(building);
    int count = BuiltCount();
    // A biome with nothing built keeps its record as it is and does not join the panel.
    if (count <= 0) return;
    if (count != biomInfo.ActiveBuildings) {
        // The first buildings start the clock. Later ones leave it running, so the time already
        // waited is paid at the new rate.
        if (biomInfo.ActiveBuildings == 0) biomInfo.LastGetTime = DateTime::Now();
        biomInfo.ActiveBuildings = count;
        if (MapBiomIncomeData* store = Game::MapBiomIncomeData()) store->Set(biomInfo);
    }
    if (auto* panel = platform::Scene::FindObjectOfType<UiMapBiomIncomePanel>())
        panel->AddMapBiomIncomeController(this);
}

float MapBiomIncomeController::CurrentSeconds() const {
    double elapsed = MapBiomIncomeData::SecondsBetween(biomInfo.LastGetTime, DateTime::Now());
    return static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(Tuning().money_max_time)));
}

float MapBiomIncomeController::CurrentProgress() const {
    return CurrentSeconds() / Tuning().money_max_time;
}

int MapBiomIncomeController::BuiltCount() const {
    // Asked anew on each call, and buildings that are gone are skipped; the stored count changes
    // only in Start.
    return static_cast<int>(std::count_if(myBuildings.begin(), myBuildings.end(),
                                          [](const auto& building) { return building && building->IsBuilt(); }));
}

// With a table each building has its own rate, and those past its end take the last one. Rates of
// 1 and 2 with three built give 1 + 2 + 2 = 5 per second, so 50 for 10 seconds. Without a table
// all share one flat rate.
float MapBiomIncomeController::GetMoneyForSpan(float seconds) const {
    int built = BuiltCount();
    const MetaRemoteData& tuning = Tuning();
    const auto& table = tuning.buildings_money_per_second;
    if (table && !table->empty()) {
        if (built <= 0) return 0;
        float perSecond = 0;
        for (int i = 0; i < built; ++i)
            perSecond += (*table)[std::min<size_t>(i, table->size() - 1)];
        return perSecond * seconds;
    }
    return built * seconds * tuning.money_per_second;
}

int MapBiomIncomeController::CurrentMoneyForAdd(float multFactor) const {
    float seconds = CurrentSeconds();
    // Drops the unfinished tick: 47 seconds with ticks of 20 count as 40.
    seconds -= std::fmod(seconds, Tuning().money_tik_seconds);
    // Rounds up, so 2.4 pays 3, while the slack keeps 1.00001 at 1. With no full tick the result
    // is 0.
    return static_cast<int>(std::ceil(static_cast<double>(GetMoneyForSpan(seconds)) * multFactor - ROUNDING_SLACK));
}

int MapBiomIncomeController::MaxMoney() const {
    // Rounds to the nearest whole number and applies neither ticks nor a factor, unlike
    // CurrentMoneyForAdd.
    return static_cast<int>(std::nearbyint(GetMoneyForSpan(Tuning().money_max_time)));
}

int MapBiomIncomeController::ClaimMoney(float multFactor) {
    // Has to be read before the reset, which brings the counted seconds back to 0. The unfinished
    // tick is not carried over.
    int amount = CurrentMoneyForAdd(multFactor);
    ResetGetTime();
    if (PlayerMoneyController* money = Game::PlayerMoneyController()) money->AddMoney(amount, "map", true);
    return amount;
}

void MapBiomIncomeController::ResetGetTime() {
    biomInfo.LastGetTime = DateTime::Now();
    if (MapBiomIncomeData* store = Game::MapBiomIncomeData()) store->Set(biomInfo);
}
