#pragma once
#include <string>

// A switch bound to one key of the preferences store, kept as an integer (1 or 0; any non-zero reads as true).
class PlayerPrefsBoolValue {
public:
    PlayerPrefsBoolValue(std::string key, bool defaultValue);

    bool Value() const { return _value; }
    void SetValue(bool value);
    bool HasSavedValue() const;

private:
    std::string _key;
    bool _value;
};
