/*
 * Loads the integer when made and writes it through on change.
 */
#include "frame/prefs/PlayerPrefsIntValue.h"

#include "platform/core/Prefs.h"

PlayerPrefsIntValue::PlayerPrefsIntValue(std::string key, int defaultValue)
    : _key(std::move(key)), _value(platform::Prefs::GetInt(_key, defaultValue)) {}

void PlayerPrefsIntValue::SetValue(int value) {
    // Setting the default on a missing key writes nothing, so HasSavedValue stays false.
    if (value == _value) return;
    _value = value;
    platform::Prefs::SetInt(_key, _value);
    platform::Prefs::Save();
}

bool PlayerPrefsIntValue::HasSavedValue() const {
    return platform::Prefs::HasKey(_key);
}
