#pragma once
#include "platform/core/Component.h"
#include "platform/core/FieldIO.h"
#include "platform/core/TypeRegistry.h"

#include <typeindex>

namespace platform {

template <class T>
concept FieldVisitable = requires(T& t, FieldReader& r, FieldWriter& w) {
    t.Fields(r);
    t.Fields(w);
};

template <class T>
bool TypeRegistry::Register(const char* name) {
    TypeInfo info;
    info.name = name;
    info.isComponent = std::is_base_of_v<Component, T>;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.create = [] { return std::unique_ptr<Object>(new T()); };
    if constexpr (FieldVisitable<T>) {
        info.read = [](Object& o, FieldReader& r) { static_cast<T&>(o).Fields(r); };
        info.write = [](Object& o, FieldWriter& w) { static_cast<T&>(o).Fields(w); };
    }
    Add(std::type_index(typeid(T)), std::move(info));
    return true;
}

}  // namespace platform

// Registers a type by its own name, so scenes, templates and data assets can name it. Put it in the type's .cpp.
#define BLOCKYARD_REGISTER(T) \
    [[maybe_unused]] static const bool blockyard_registered_##T = ::platform::TypeRegistry::Get().Register<T>(#T)
// Registers a method that animation events, buttons and SendMessage can call by name.
#define BLOCKYARD_REGISTER_METHOD(T, M)                             \
    [[maybe_unused]] static const bool blockyard_method_##T##_##M = \
        ::platform::TypeRegistry::Get().RegisterMethod<T>(#M, &T::M)
