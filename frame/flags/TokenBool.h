#pragma once
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// A flag that several holders set at once, each voting under its own token; the votes combine by OR or AND.
class TokenBool {
public:
    enum class ResultCalculationType : int32_t { OR = 0, AND = 10 };

    // Who votes: an engine object by its instance id (never reused, unlike an address), a text by its
    // characters, or a token of its own for holders that are not engine objects.
    class Token {
    public:
        Token() = default;
        Token(const platform::Object* object)
            : kind_(object ? Kind::Object : Kind::None), id_(object ? object->InstanceId() : 0) {}
        Token(std::string_view text) : kind_(Kind::Text), text_(text) {}
        Token(const char* text) : kind_(text ? Kind::Text : Kind::None), text_(text ? text : "") {}
        Token(const std::string& text) : kind_(Kind::Text), text_(text) {}
        // A fresh token, equal only to its copies.
        static Token New();

        bool IsValid() const { return kind_ != Kind::None; }
        auto operator<=>(const Token&) const = default;

    private:
        enum class Kind { None, Object, Text, Own };
        Kind kind_ = Kind::None;
        uint64_t id_ = 0;
        std::string text_;
    };

    TokenBool(bool defaultValue, ResultCalculationType resultCalculationType)
        : defaultValue(defaultValue), currentValue(defaultValue), resultCalculationType(resultCalculationType) {}

    bool Value() const { return currentValue; }
    // Stores the token's vote (replacing its earlier one) and recomputes. A missing token is logged and records
    // nothing.
    void SetValue(bool newValue, const Token& tokenObject);
    // Recomputes the combined value and raises OnChange when it changed.
    void UpdateCurrentValue();

    // Raised directly with the new value: a handler's exception reaches the caller of SetValue.
    platform::Event<bool> OnChange;

private:
    bool defaultValue;
    bool currentValue;
    ResultCalculationType resultCalculationType;
    std::map<Token, bool> values;  // entries stay for the flag's whole life
};
