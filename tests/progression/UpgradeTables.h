#pragma once
#include "economy/TestAssets.h"
#include "frame/Game.h"
#include "progression/CharacterUpgradesConfig.h"
#include "progression/CharacterUpgradesController.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace test_upgrades {

// A real upgrades service in Game's slot whose tables give each listed type one level of the given value; its
// config is a run's asset, so it lives as long as the engine.
inline CharacterUpgradesController* UseValues(std::initializer_list<std::pair<UpgradeType, float>> values) {
    static int serial = 0;
    auto* config = test_assets::Add<CharacterUpgradesConfig>("Tests/Upgrades" + std::to_string(serial++));
    for (const auto& [type, value] : values) {
        UpgradeCharacteristicsInfo info;
        info.UpgradeType = type;
        info.UpgradeLevels = {UpgradeLevelInfo{"", value, 0}};
        config->upgrades.push_back(std::move(info));
    }
    auto service = std::make_unique<CharacterUpgradesController>(config);
    CharacterUpgradesController* raw = service.get();
    Game::SetCharacterUpgradesController(std::move(service));
    return raw;
}

}  // namespace test_upgrades
