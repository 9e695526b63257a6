/*
 * Owns the level tables and one element per table, and runs purchases, cloud saves and remote
 * tuning over them. The constructor copies the authored tables and builds the elements, whose
 * levels come from the preferences; OnTovikInitialized may later replace tables and rebuild the
 * elements. The two vectors run in parallel: element i belongs to table i, and LoadFromCloud and
 * ClearData depend on that. A purchase checks the element and its table, takes the money, raises
 * the level, then notifies listeners and analytics.
 */
#include "progression/CharacterUpgradesController.h"

#include "frame/Game.h"
#include "frame/helpers/ActionExtensions.h"
#include "frame/kit/Tovik.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/remote/RemoteJson.h"
#include "frame/states/TovikSceneAnalHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <cmath>
#include <exception>

BLOCKYARD_REGISTER(CharacterUpgradesConfig);

namespace {

// The order in which AbleUpgradeAny asks.
constexpr UpgradeType ANY_ORDER[] = {
    UpgradeType::Speed,        UpgradeType::Backpack,       UpgradeType::MineExtraChance, UpgradeType::FarmCapacity,
    UpgradeType::FactorySpeed, UpgradeType::FarmerBackpack, UpgradeType::FarmerMiningRate};

// What a level's Value may be for its followers to stay sound: fractions of a gain, slot counts, or a factor and
// seconds that must stay above zero.
bool ValueInRange(UpgradeType type, double value) {
    // NaN and infinity are refused first, for every type. The lower bounds differ below: a Speed
    // of 0 is accepted, a FactorySpeed of 0 is not.
    if (!std::isfinite(value)) return false;
    switch (type) {
        case UpgradeType::Speed:
            return value >= 0 && value <= 4;
        case UpgradeType::MineExtraChance:
            return value >= 0 && value <= 10;
        case UpgradeType::Backpack:
        case UpgradeType::FarmCapacity:
        case UpgradeType::FarmerBackpack:
            return value >= 0 && value <= 1000;
        case UpgradeType::FactorySpeed:
            return value > 0 && value <= 10;
        case UpgradeType::FarmerMiningRate:
            return value > 0 && value <= 60;
    }
    return false;
}

template <class T>
bool ReadRecord(const platform::Json& json, T& record) {
    // Fields is run only on a JSON object. The reader counts its errors in ctx, and a single one
    // rejects the whole record, so a half-filled one is never reported as read.
    if (!json.is_object()) return false;
    platform::ReadContext ctx;
    ctx.file = "remote";
    platform::FieldReader reader(json, ctx);
    record.Fields(reader);
    return ctx.errors == 0;
}

}  // namespace

platform::Json CharacterUpgradesController::CloudSaveToJson::ToJson() const {
    platform::Json out = platform::Json::object();
    // A missing list is written as null, not as an empty array: on loading, null leaves progress
    // alone, while an empty list resets every upgrade.
    if (!upgrades) {
        out["upgrades"] = nullptr;
        return out;
    }
    platform::Json list = platform::Json::array();
    for (const auto& entry : *upgrades) {
        // An empty entry is written as null to keep the positions of the others.
        if (entry)
            list.push_back({{"t", entry->t}, {"l", entry->l}});
        else
            list.push_back(nullptr);
    }
    out["upgrades"] = std::move(list);
    return out;
}

std::optional<CharacterUpgradesController::CloudSaveToJson> CharacterUpgradesController::CloudSaveToJson::FromJson(
    const platform::Json& json) {
    // Null means there is no cloud record and is not logged; only JSON that fails to read is
    // reported as an error.
    if (json.is_null()) return std::nullopt;
    CloudSaveToJson record;
    if (!ReadRecord(json, record)) {
        platform::Log::Error("CharacterUpgrades: unreadable cloud record");
        return std::nullopt;
    }
    return record;
}

CharacterUpgradesController::CharacterUpgradesController()
    : CharacterUpgradesController(platform::Resources::Load<CharacterUpgradesConfig>(CONFIG_PATH)) {}

CharacterUpgradesController::CharacterUpgradesController(CharacterUpgradesConfig* config) : config(config) {
    // The money service is looked up on each call, not captured, so it may appear after this
    // controller is built. Without one the balance reads as 0, and an upgrade with a cost above 0
    // cannot be bought.
    moneyCount = [] {
        PlayerMoneyController* money = Game::PlayerMoneyController();
        return money ? money->MoneyCount() : 0;
    };
    substractMoney = [](int cost, const std::string& place) {
        if (PlayerMoneyController* money = Game::PlayerMoneyController()) money->SubstractMoney(cost, place);
    };
    upgradeEvent = [](const std::string& type, int level) { TovikSceneAnalHelper::UpgradeEvent(type, level); };
    remoteUpgradesText = [] { return Tovik::gameConfig().upgradesRemoteData; };
    if (!config) {
        platform::Log::Error("Can't find config for {0}", CONFIG_PATH);
    } else {
        // The tables are copied so that a remote replacement changes only this controller's own
        // tables and leaves the config asset as authored.
        for (const UpgradeCharacteristicsInfo& entry : config->Upgrades()) {
            UpgradeCharacteristicsInfo info;
            info.UpgradeType = entry.UpgradeType;
            info.UpgradeLevels = entry.UpgradeLevels;
            characteristicsInfos.push_back(std::move(info));
        }
    }
    // Must come last: the elements are built from characteristicsInfos. Without a config there are
    // no tables, hence no elements, and lookups log an error.
    InitializeUpgrades();
}

// Rebuilds every element, and each constructor reads its level from the preferences again.
// Pointers obtained earlier from GetUpgrade are invalid afterwards, and levels held only in memory
// are lost.
void CharacterUpgradesController::InitializeUpgrades() {
    upgrades.clear();
    upgrades.reserve(characteristicsInfos.size());
    for (const UpgradeCharacteristicsInfo& info : characteristicsInfos)
        upgrades.emplace_back(info.UpgradeType, info.UpgradeLevels);
}

void CharacterUpgradesController::OnTovikInitialized() {
    // An unset hook counts as an empty text, which changes nothing.
    ApplyRemoteData(remoteUpgradesText ? remoteUpgradesText() : std::string());
}

void CharacterUpgradesController::ApplyRemoteData(const std::string& text) {
    try {
        if (text.empty()) return;
        std::string error;
        std::optional<UpgradesRemoteData> data =
            ReadRemoteRecord<UpgradesRemoteData>(text, &error, "CharacterUpgradesController.OnTovikInitialized");
        if (!data) {
            platform::Log::Error("CharacterUpgradesController.OnTovikInitialized: {0}", error);
            return;
        }
        if (!data->useRemoteUpgrades) return;
        for (const RemoteUpgradeInfo& info : data->upgradesInfo) {
            if (info.name.empty()) continue;
            // A name that matches no upgrade type is skipped, and the remaining entries are still
            // applied.
            if (auto type = UpgradeTypeFromRemoteName(info.name)) ChangeUpgradesToRemote(info, *type);
        }
        // Runs once after all tables are in place, so that levels and values are worked out from
        // the new ones. With a stored level of 5 and a remote table of four levels, the element
        // ends at level 3 with MaxLevelReached set.
        InitializeUpgrades();
    } catch (const std::exception& e) {
        platform::Log::Error("CharacterUpgradesController.OnTovikInitialized: {0}", e.what());
    }
}

void CharacterUpgradesController::ChangeUpgradesToRemote(const RemoteUpgradeInfo& info, UpgradeType type) {
    // A remote table without levels would leave nothing to buy: the local one stays.
    if (info.Levels.empty()) {
        platform::Log::Error("Remote upgrade {0} has no levels; the local table stays", info.name);
        return;
    }
    // All rows are checked before anything is copied, so one bad row rejects the whole table and
    // remote and local rows never mix. A Speed table with values 0.1, 0.2 and 4.5 is refused
    // because of the 4.5.
    for (const UpgradeLevelInfo& level : info.Levels) {
        if (level.Cost < 0 || !ValueInRange(type, level.Value)) {
            platform::Log::Error("Remote upgrade {0} is out of range (Value {1}, Cost {2}); the local table stays",
                                 info.name, level.Value, level.Cost);
            return;
        }
    }
    // Only an existing table is replaced; a type without one gains nothing. The element keeps its
    // old Value until InitializeUpgrades runs, as ApplyRemoteData does after its loop.
    for (UpgradeCharacteristicsInfo& table : characteristicsInfos) {
        if (table.UpgradeType != type) continue;
        table.UpgradeLevels = info.Levels;
        return;
    }
}

// The pointer goes into the upgrades vector and holds only until the next InitializeUpgrades.
CharacterUpgradeElement* CharacterUpgradesController::GetUpgrade(UpgradeType type) {
    for (CharacterUpgradeElement& element : upgrades)
        if (element.UpgradeType == type) return &element;
    platform::Log::Error("Can't find upgrade with type {0}", ToString(type));
    return nullptr;
}

const UpgradeCharacteristicsInfo* CharacterUpgradesController::GetUpgradeInfo(UpgradeType type) const {
    for (const UpgradeCharacteristicsInfo& info : characteristicsInfos)
        if (info.UpgradeType == type) return &info;
    platform::Log::Error("Didn't find characteristics of upgrade {0}", ToString(type));
    return nullptr;
}

float CharacterUpgradesController::GetUpgradeCharacteristicsValue(UpgradeType type) {
    for (const CharacterUpgradeElement& element : upgrades)
        if (element.UpgradeType == type) return element.Value;
    platform::Log::Error("Can't find upgrade for {0}", ToString(type));
    // Reads like an upgrade without any gain, so callers need no check for a missing type.
    return 0;
}

bool CharacterUpgradesController::AbleUpgradeCharacteristics(UpgradeType type, bool usingMoney) {
    const CharacterUpgradeElement* element = GetUpgrade(type);
    if (!element || element->MaxLevelReached) return false;
    const UpgradeCharacteristicsInfo* info = GetUpgradeInfo(type);
    if (!info) return false;
    // Without money, having a level left is enough. With money, the balance must cover the cost
    // looked up by the current level, and an exact match suffices.
    if (!usingMoney) return true;
    return moneyCount && moneyCount() >= info->GetUpgradeCost(element->Level);
}

// Ignores money: it tells whether a level is left to gain in some listed upgrade, not whether the
// player can pay for it. A listed type without an element logs an error and is passed over.
bool CharacterUpgradesController::AbleUpgradeAny() {
    for (UpgradeType type : ANY_ORDER) {
        const CharacterUpgradeElement* element = GetUpgrade(type);
        if (element && !element->MaxLevelReached && GetUpgradeInfo(type)) return true;
    }
    return false;
}

bool CharacterUpgradesController::UpgradeCharacteristics(UpgradeType type, bool usingMoney) {
    CharacterUpgradeElement* element = GetUpgrade(type);
    // Checked before any money is taken, since IncreaseCharacteristics refuses to go past the last
    // level and the payment would then buy nothing.
    if (!element || element->MaxLevelReached) return false;
    const UpgradeCharacteristicsInfo* info = GetUpgradeInfo(type);
    if (!info) return false;
    if (usingMoney) {
        // Looked up before the level rises; afterwards the same call would ask for the cost of the
        // following step.
        const int cost = info->GetUpgradeCost(element->Level);
        if (!moneyCount || moneyCount() < cost) return false;
        if (substractMoney) substractMoney(cost, "upgrade");
    }
    element->IncreaseCharacteristics(info->UpgradeLevels);
    // Copied before the listeners run: one that rebuilds the upgrades would leave element
    // dangling, and the analytics call below still needs the level.
    const int level = element->Level;
    ActionExtensions::SafeInvoke(OnUpgradeIncreased, type);
    if (upgradeEvent) upgradeEvent(ToString(type), level);
    return true;
}

CharacterUpgradesController::CloudSaveToJson CharacterUpgradesController::SaveForCloud() const {
    CloudSaveToJson record;
    // Creates the list even when there are no upgrades, so a saved record holds an array and not
    // null.
    record.upgrades.emplace();
    for (const CharacterUpgradeElement& element : upgrades)
        record.upgrades->push_back(element.SaveForCloud());
    return record;
}

void CharacterUpgradesController::LoadFromCloud(const std::optional<CloudSaveToJson>& record) {
    // Without a record or a list, current progress stays untouched.
    if (!record || !record->upgrades) return;
    for (size_t i = 0; i < upgrades.size() && i < characteristicsInfos.size(); ++i) {
        CharacterUpgradeElement& element = upgrades[i];
        const auto& levels = characteristicsInfos[i].UpgradeLevels;
        const CharacterUpgradeElement::CloudSaveToJson* found = nullptr;
        // Entries are matched by type name, not by position, so a reordered table still finds its
        // level. The first match wins, and names that no element has are ignored.
        for (const auto& entry : *record->upgrades) {
            if (entry && entry->t == ToString(element.UpgradeType)) {
                found = &*entry;
                break;
            }
        }
        if (found)
            element.LoadFromCloud(*found, levels);
        else
            element.Reset(levels);
    }
}

void CharacterUpgradesController::ClearData() {
    // Stored levels remain in the preferences, so a later InitializeUpgrades brings them back.
    for (size_t i = 0; i < upgrades.size() && i < characteristicsInfos.size(); ++i)
        upgrades[i].Reset(characteristicsInfos[i].UpgradeLevels);
}
