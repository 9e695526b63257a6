#pragma once
#include <optional>
#include <string>
#include <string_view>

enum class HelpBoxMessageType { None = 0, Info = 1, Warning = 2, Error = 3 };

// A help text on an authored field, kept in the type registry for the authoring tools; the running game never
// reads it.
struct HelpBoxAttribute {
    std::string text;
    HelpBoxMessageType messageType = HelpBoxMessageType::None;

    HelpBoxAttribute(std::string text, HelpBoxMessageType messageType);

    // Files the text under the field of the type named.
    bool Register(std::string_view typeName, std::string_view field) const;
    static std::optional<HelpBoxAttribute> Find(std::string_view typeName, std::string_view field);
};

// Files a help text for a field of T. Put it in the type's .cpp beside its registration.
#define BLOCKYARD_HELP_BOX(T, FIELD, TEXT, KIND)                      \
    [[maybe_unused]] static const bool blockyard_help_##T##_##FIELD = \
        HelpBoxAttribute(TEXT, HelpBoxMessageType::KIND).Register(#T, #FIELD)
