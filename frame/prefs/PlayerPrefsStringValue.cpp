/*
 * Keeps an optional text in memory and writes it through on change. The default is used only when
 * the key is missing.
 */
#include "frame/prefs/PlayerPrefsStringValue.h"

#include "platform/core/Prefs.h"

PlayerPrefsStringValue::PlayerPrefsStringValue(std::string key, std::optional<std::string> defaultValue)
    : _key(std::move(key)) {
    _value = platform::Prefs::HasKey(_key) ? std::optional(platform::Prefs::GetString(_key, defaultValue.value_or("")))
                                           : std::move(defaultValue);
}

void PlayerPrefsStringValue::SetValue(std::optional<std::string> value) {
    if (value == _value) return;
    _value = std::move(value);
    // After a nullopt is stored, the key exists, so the next object made reads "" and not its
    // default.
    platform::Prefs::SetString(_key, _value.value_or(""));
    platform::Prefs::Save();
}

bool PlayerPrefsStringValue::HasSavedValue() const {
    return platform::Prefs::HasKey(_key);
}
