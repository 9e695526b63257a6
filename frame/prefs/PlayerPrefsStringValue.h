#pragma once
#include <optional>
#include <string>

// A text bound to one key of the preferences store. A missing text (nullopt) and an empty one are different
// values; the store keeps a missing text as an empty one.
class PlayerPrefsStringValue {
public:
    PlayerPrefsStringValue(std::string key, std::optional<std::string> defaultValue);

    const std::optional<std::string>& Value() const { return _value; }
    void SetValue(std::optional<std::string> value);
    bool HasSavedValue() const;

private:
    std::string _key;
    std::optional<std::string> _value;
};
