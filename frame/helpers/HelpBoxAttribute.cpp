/*
 * Stores help texts in the type registry under a type and field name and rebuilds them on lookup.
 * The message type travels as a plain int, so the enumeration's numbers must mean the same on both
 * sides.
 */
#include "frame/helpers/HelpBoxAttribute.h"

#include "platform/core/TypeRegistry.h"

#include <utility>

HelpBoxAttribute::HelpBoxAttribute(std::string t, HelpBoxMessageType type) : text(std::move(t)), messageType(type) {}

bool HelpBoxAttribute::Register(std::string_view typeName, std::string_view field) const {
    return platform::TypeRegistry::Get().AddFieldHelp(typeName, field, {text, static_cast<int>(messageType)});
}

std::optional<HelpBoxAttribute> HelpBoxAttribute::Find(std::string_view typeName, std::string_view field) {
    const platform::FieldHelp* help = platform::TypeRegistry::Get().FindFieldHelp(typeName, field);
    if (!help) return std::nullopt;
    return HelpBoxAttribute(help->text, static_cast<HelpBoxMessageType>(help->kind));
}
