#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace platform {

class Object;
class FieldReader;
class FieldWriter;

// What the engine knows of a registered type: how to make it and how to read and write its authored fields.
struct TypeInfo {
    std::string name;
    bool isComponent = false;
    std::function<std::unique_ptr<Object>()> create;
    std::function<void(Object&, FieldReader&)> read;
    std::function<void(Object&, FieldWriter&)> write;
};

// A help text for one authored field, for the authoring tools; the kind is the help box's own numbering.
struct FieldHelp {
    std::string text;
    int kind = 0;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();

    template <class T>
    bool Register(const char* name);  // defined in Registration.h
    // A method callable by name (animation events, buttons, SendMessage) on objects of T or a subclass.
    template <class T>
    bool RegisterMethod(const char* method, void (T::*fn)()) {
        methods_.emplace(method, [fn](Object& o) {
            T* t = dynamic_cast<T*>(&o);
            if (t) (t->*fn)();
            return t != nullptr;
        });
        return true;
    }
    // Calls the first registered method of that name that applies to the object; false when none did.
    bool Invoke(Object& target, std::string_view method) const;
    bool HasMethod(std::string_view method) const { return methods_.find(method) != methods_.end(); }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* FindFor(const std::type_info& type) const;
    void Add(std::type_index type, TypeInfo info);
    // The help text of a field of the type named; a later text for the same field replaces the earlier.
    bool AddFieldHelp(std::string_view typeName, std::string_view field, FieldHelp help);
    const FieldHelp* FindFieldHelp(std::string_view typeName, std::string_view field) const;

private:
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
    std::multimap<std::string, std::function<bool(Object&)>, std::less<>> methods_;
    std::map<std::string, FieldHelp, std::less<>> fieldHelp_;  // by "Type.field"
};

}  // namespace platform
