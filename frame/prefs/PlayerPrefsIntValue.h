#pragma once
#include <string>

// An integer bound to one key of the preferences store: read once when made, written and saved at once on change.
class PlayerPrefsIntValue {
public:
    PlayerPrefsIntValue(std::string key, int defaultValue);

    int Value() const { return _value; }
    void SetValue(int value);
    bool HasSavedValue() const;

private:
    std::string _key;
    int _value;
};
