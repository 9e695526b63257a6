/*
 * Stores one vote per token and recombines them after every change, telling listeners only when
 * the result flips.
 */
#include "frame/flags/TokenBool.h"

#include "platform/core/Log.h"

TokenBool::Token TokenBool::Token::New() {
    // Starts at 1 and only counts up, so each call gives a new id.
    static uint64_t next = 1;
    Token t;
    t.kind_ = Kind::Own;
    t.id_ = next++;
    return t;
}

void TokenBool::SetValue(bool newValue, const Token& tokenObject) {
    if (!tokenObject.IsValid()) {
        platform::Log::Error("TokenBool: a vote without a token is not recorded");
        return;
    }
    values[tokenObject] = newValue;
    UpdateCurrentValue();
}

void TokenBool::UpdateCurrentValue() {
    bool previous = currentValue;
    if (values.empty()) {
        // The default counts only while there are no votes: with default true under OR, a single
        // false vote gives false.
        currentValue = defaultValue;
    } else if (resultCalculationType == ResultCalculationType::OR) {
        bool result = false;
        for (const auto& [token, vote] : values)
            result = result || vote;
        currentValue = result;
    } else if (resultCalculationType == ResultCalculationType::AND) {
        bool result = true;
        for (const auto& [token, vote] : values)
            result = result && vote;
        currentValue = result;
    }
    if (currentValue != previous) OnChange.Raise(currentValue);
}
