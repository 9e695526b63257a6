/*
 * Gives objects components through the type registry, either as a copy of an existing component or
 * by registered name. Both paths first look for a matching component on the object and create one
 * only when there is none, so repeated calls do not pile up duplicates. A new instance comes from
 * the registered create function, is checked to be a component and is then handed to the object.
 */
#include "frame/helpers/ComponentExtensions.h"

#include "platform/core/Log.h"
#include "platform/core/SceneBuild.h"
#include "platform/core/TypeRegistry.h"

#include <typeinfo>

platform::Component* ComponentExtensions::CopyComponent(platform::GameObject* destination,
                                                        platform::Component* source) {
    if (!destination || !source) return nullptr;
    const platform::TypeInfo* info = platform::TypeRegistry::Get().FindFor(typeid(*source));
    if (!info || !info->create) {
        platform::Log::Error("ComponentExtensions: a component of an unregistered type cannot be copied to \"{0}\"",
                             destination->Name());
        return nullptr;
    }
    platform::Component* copy = nullptr;
    for (const auto& c : destination->components())
        if (typeid(*c) == typeid(*source)) {
            copy = c.get();
            break;
        }
    if (!copy) {
        auto made = info->create();
        auto* component = dynamic_cast<platform::Component*>(made.get());
        if (!component) return nullptr;
        // Ownership passes from the Object pointer to a Component pointer. Releasing only after
        // the cast has succeeded lets made destroy the instance on the early return.
        made.release();
        copy = destination->AddComponent(std::unique_ptr<platform::Component>(component));
    }
    // A type without both functions still gets its component and enabled state, but no field
    // values.
    if (info->read && info->write) {
        platform::WriteContext write;
        write.byInstanceId = true;
        platform::Json fields = platform::WriteObjectFields(*source, write);
        platform::ReadContext read;
        // The reader borrows the externals table that writing filled, so write must stay alive
        // until the fields are read.
        read.externals = &write.externals;
        platform::ReadComponentFields(*copy, fields, read);
    }
    copy->SetEnabled(source->enabled());
    return copy;
}

platform::Component* ComponentExtensions::AddComponentByName(platform::GameObject* object, std::string_view typeName) {
    if (!object) return nullptr;
    const platform::TypeRegistry& types = platform::TypeRegistry::Get();
    for (const auto& c : object->components())
        if (const platform::TypeInfo* info = types.FindFor(typeid(*c)); info && info->name == typeName) return c.get();
    const platform::TypeInfo* info = types.Find(typeName);
    if (!info || !info->isComponent || !info->create) return nullptr;
    std::unique_ptr<platform::Object> made = info->create();
    auto* component = dynamic_cast<platform::Component*>(made.get());
    if (!component) return nullptr;
    made.release();
    return object->AddComponent(std::unique_ptr<platform::Component>(component));
}
