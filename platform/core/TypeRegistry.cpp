/*
 * Keeps the process-wide tables of types, callable methods and field help. The by-type table owns
 * each TypeInfo and the by-name table points to the same object, so Add must fill both.
 */
#include "platform/core/TypeRegistry.h"

namespace platform {

// Built on the first call, so it is ready even for static initializers in other source files.
TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindFor(const std::type_info& type) const {
    auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? nullptr : it->second.get();
}

void TypeRegistry::Add(std::type_index type, TypeInfo info) {
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    byName_[owned->name] = owned.get();
    byType_[type] = std::move(owned);
}

bool TypeRegistry::Invoke(Object& target, std::string_view method) const {
    // Entries with equal names keep their order of registration; one whose type doesn't fit
    // returns false and the search goes on.
    auto [first, last] = methods_.equal_range(method);
    for (auto it = first; it != last; ++it)
        if (it->second(target)) return true;
    return false;
}

bool TypeRegistry::AddFieldHelp(std::string_view typeName, std::string_view field, FieldHelp help) {
    fieldHelp_[std::string(typeName) + "." + std::string(field)] = std::move(help);
    return true;
}

const FieldHelp* TypeRegistry::FindFieldHelp(std::string_view typeName, std::string_view field) const {
    auto it = fieldHelp_.find(std::string(typeName) + "." + std::string(field));
    return it == fieldHelp_.end() ? nullptr : &it->second;
}

}  // namespace platform
