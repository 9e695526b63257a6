/*
 * Keeps one upgrade's level, value and maximum flag in step with a level table that the caller
 * passes to each call, since the element holds no table itself. Levels from the store or the cloud
 * go through ApplyLevel, which clamps them; purchases go through IncreaseCharacteristics, which
 * saves at once. After a table changes, the element must be loaded again or Value stays that of
 * the old table.
 */
#include "progression/CharacterUpgradeElement.h"

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace {

// A level outside the table reads as 0, which covers both an empty table and the unclamped level
// of SetLevelAndValue.
float ValueAt(const std::vector<UpgradeLevelInfo>& levels, int level) {
    if (level < 0 || level >= static_cast<int>(levels.size())) return 0;
    return static_cast<float>(levels[level].Value);
}

}  // namespace

CharacterUpgradeElement::CharacterUpgradeElement(::UpgradeType type, const std::vector<UpgradeLevelInfo>& levels)
    : UpgradeType(type) {
    Load(levels);
}

std::string CharacterUpgradeElement::PrefsLevelId() const {
    return std::string("pgrd") + ToString(UpgradeType) + "_lvsl";
}

// With five levels, -2 becomes level 0 and counts as in range, while 7 becomes level 4 with
// MaxLevelReached set and returns false.
bool CharacterUpgradeElement::ApplyLevel(int level, const std::vector<UpgradeLevelInfo>& levels) {
    const int n = static_cast<int>(levels.size());
    Level = level < 0 ? 0 : level;
    if (Level < n) {
        Value = ValueAt(levels, Level);
        MaxLevelReached = Level >= n - 1;
        return true;
    }
    platform::Log::Error("Wtf! Level are greater than characteristics {0}!", ToString(UpgradeType));
    // A table without levels leaves the upgrade at level 0 with no value, never to be bought.
    Level = n > 0 ? n - 1 : 0;
    MaxLevelReached = true;
    Value = ValueAt(levels, Level);
    return false;
}

void CharacterUpgradeElement::Load(const std::vector<UpgradeLevelInfo>& levels) {
    const std::string key = PrefsLevelId();
    ApplyLevel(platform::Prefs::HasKey(key) ? platform::Prefs::GetInt(key) : 0, levels);
}

void CharacterUpgradeElement::LoadFromCloud(const CloudSaveToJson& entry, const std::vector<UpgradeLevelInfo>& levels) {
    // A level past the table is clamped in memory only, so the level already in the preferences is
    // not overwritten by it.
    if (ApplyLevel(entry.l, levels)) StoreLevel();
}

void CharacterUpgradeElement::IncreaseCharacteristics(const std::vector<UpgradeLevelInfo>& levels) {
    const int n = static_cast<int>(levels.size());
    // The same condition that sets MaxLevelReached: on the last level nothing changes and nothing
    // is stored.
    if (Level + 1 >= n) {
        platform::Log::Error("Can't increase level because it's greater than characteristics {0}!",
                             ToString(UpgradeType));
        return;
    }
    ++Level;
    Value = ValueAt(levels, Level);
    MaxLevelReached = Level >= n - 1;
    StoreLevel();
}

void CharacterUpgradeElement::SetLevelAndValue(int level, const std::vector<UpgradeLevelInfo>& levels) {
    // Taken as given, without a clamp or a save, so the caller must pass a level within the table.
    Level = level;
    Value = ValueAt(levels, level);
    MaxLevelReached = level >= static_cast<int>(levels.size()) - 1;
}

void CharacterUpgradeElement::Reset(const std::vector<UpgradeLevelInfo>& levels) {
    SetLevelAndValue(0, levels);
}

CharacterUpgradeElement::CloudSaveToJson CharacterUpgradeElement::SaveForCloud() const {
    return {ToString(UpgradeType), Level};
}

void CharacterUpgradeElement::StoreLevel() const {
    platform::Prefs::SetInt(PrefsLevelId(), Level);
    platform::Prefs::Save();
}
