/*
 * Reads the switch once when made and writes it through on change.
 */
#include "frame/prefs/PlayerPrefsBoolValue.h"

#include "platform/core/Prefs.h"

// The value is read through _key, so _key must stay declared before _value.
PlayerPrefsBoolValue::PlayerPrefsBoolValue(std::string key, bool defaultValue)
    : _key(std::move(key)), _value(platform::Prefs::GetInt(_key, defaultValue ? 1 : 0) != 0) {}

void PlayerPrefsBoolValue::SetValue(bool value) {
    if (value == _value) return;
    _value = value;
    platform::Prefs::SetInt(_key, _value ? 1 : 0);
    platform::Prefs::Save();
}

bool PlayerPrefsBoolValue::HasSavedValue() const {
    return platform::Prefs::HasKey(_key);
}
