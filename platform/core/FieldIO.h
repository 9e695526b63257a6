/*
 * Converts typed fields to and from JSON through a type's own Fields method, which passes a name
 * and a reference for each field to the reader or writer it is given. Read and Write choose the
 * conversion from the static type at compile time and call themselves for elements and nested
 * values. References in a file are queued as fixups that point at the fields themselves, so the
 * fields must stay in place, and the context must live, until the fixups have run.
 */
#pragma once
#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace platform {

class FieldReader;
class ReadContext;

// Tested against FieldReader alone, but FieldWriter calls the same method, so a type that is also
// written needs a Fields that accepts both.
template <class T>
concept HasFields = requires(T& t, FieldReader& r) {
    t.Fields(r);
};
// For types that shape their own JSON. Both directions are required, and Read and Write test this
// before HasFields, so a type that offers both uses its own JSON.
template <class T>
concept HasJsonIO = requires(T& t, const Json& j, ReadContext& c) {
    t.ReadJson(j, c);
    { t.WriteJson() } -> std::convertible_to<Json>;
};

template <class T>
concept MathVector = std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
    std::is_same_v<T, Vector2Int> || std::is_same_v<T, Vector3Int>;
template <class T>
concept AssetPointer = std::is_pointer_v<T> && std::is_base_of_v<DataAsset, std::remove_cv_t<std::remove_pointer_t<T>>>;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// Where the fields being read come from, and where references are resolved.
class ReadContext {
public:
    std::string file;
    // ReadRef copies this into its fixup, because it may name another object by the time the fixup
    // runs.
    std::string object;
    // Ids of the file being read to the objects and components made from them.
    std::unordered_map<int64_t, Object*>* ids = nullptr;
    // Objects outside the file that references may name by instance id (copies of live objects).
    const std::unordered_map<int64_t, Object*>* externals = nullptr;
    // References are resolved once every object of the file exists.
    std::vector<std::function<void()>>* fixups = nullptr;
    int errors = 0;

    void Error(std::string_view message);
    Object* Resolve(int64_t id) const;
};

class FieldReader {
public:
    FieldReader(const Json& fields, ReadContext& ctx) : fields_(fields), ctx_(ctx) {}

    template <class T>
    void operator()(const char* name, T& value) {
        // Noted before the lookup, so the set holds the fields asked for, present or not. A member
        // missing from the JSON leaves the value as it was, which lets defaults set in code stand.
        known_.insert(name);
        if (!fields_.is_object()) return;
        auto it = fields_.find(name);
        if (it == fields_.end()) return;
        Read(*it, value, name);
    }
    // Logs the members of the JSON that no field took.
    void ReportUnknown(std::string_view typeName);
    ReadContext& Context() { return ctx_; }

    template <class T>
    void Read(const Json& j, T& value, const char* name);

private:
    // One reading per kind of field.
    void ReadBool(const Json& j, bool& value, const char* name);
    template <class T>
    void ReadEnum(const Json& j, T& value, const char* name);
    template <class T>
    void ReadInteger(const Json& j, T& value, const char* name);
    template <class T>
    void ReadFloat(const Json& j, T& value, const char* name);
    void ReadString(const Json& j, std::string& value, const char* name);
    template <class T>
    void ReadMathVector(const Json& j, T& value, const char* name);
    void ReadQuaternion(const Json& j, Quaternion& value, const char* name);
    void ReadColor(const Json& j, Color& value, const char* name);
    template <class T>
    void ReadRef(const Json& j, T& value, const char* name);
    template <class T>
    void ReadAssetPointer(const Json& j, T& value, const char* name);
    template <class Target, class T>
    void LoadAsset(const Json& j, T& value, const char* name);
    template <class T>
    void ReadVector(const Json& j, T& value, const char* name);
    template <class T>
    void ReadArray(const Json& j, T& value, const char* name);
    template <class T>
    void ReadMap(const Json& j, T& value, const char* name);
    template <class T>
    void ReadOptional(const Json& j, T& value, const char* name);
    template <class T>
    void ReadNested(const Json& j, T& value, const char* name);

    template <class T>
    static T* ConvertRef(Object* o);
    void TypeError(const char* name, const char* expected, const Json& j);

    const Json& fields_;
    ReadContext& ctx_;
    std::set<std::string, std::less<>> known_;
};

class WriteContext {
public:
    // Set when copying live objects: references are written by instance id, and those outside the copied
    // objects are collected here.
    bool byInstanceId = false;
    std::unordered_map<int64_t, Object*> externals;
};

class FieldWriter {
public:
    // Starts as an object, so a type whose Fields visits nothing gives {} and not null.
    explicit FieldWriter(WriteContext& ctx) : ctx_(ctx), out_(Json::object()) {}

    template <class T>
    void operator()(const char* name, T& value) {
        out_[name] = Write(value);
    }
    Json& Result() { return out_; }

    template <class T>
    Json Write(T& value);

private:
    WriteContext& ctx_;
    Json out_;
};

// ---- reading ----

// An integer, or a finite number cut to one, that fits T; false leaves value as it was.
template <class T>
bool ReadIntegral(const Json& j, T& value) {
    // Tested first because is_number_integer is also true for unsigned numbers, and int64_t cannot
    // hold the largest of those. For an int8_t, 200 is above 127 and is refused.
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        value = static_cast<T>(u);
    } else if (j.is_number_integer()) {
        int64_t i = j.get<int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                i > static_cast<int64_t>(std::numeric_limits<T>::max()))
                return false;
        } else {
            // The sign is tested before the cast: -1 as uint64_t becomes the largest value, which
            // would pass for a uint64_t target.
            if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        }
        value = static_cast<T>(i);
    } else if (j.is_number_float()) {
        // Cut toward zero before the range test, so for a uint8_t 255.9 gives 255 and -0.5 gives
        // 0, while 256.0 is refused. The test is a negated "in range" so that NaN, for which both
        // comparisons are false, is refused too.
        double d = std::trunc(j.get<double>());
        // Both bounds as doubles: max() + 1 is a power of two, so exact.
        if (!(d >= static_cast<double>(std::numeric_limits<T>::min()) &&
              d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0))
            return false;
        value = static_cast<T>(d);
    } else {
        return false;
    }
    return true;
}

template <class E>
bool ReadVectorElement(const Json& j, E& value) {
    // get would throw on a string or an object, so the kind is tested first and the caller reports
    // the element.
    if (!j.is_number()) return false;
    if constexpr (std::is_integral_v<E>) {
        return ReadIntegral(j, value);
    } else {
        value = j.get<E>();
        return true;
    }
}

// Bridges game objects and components: an object already of type T wins, otherwise a component
// leads to its game object, and a game object or sibling component leads to the T on the same game
// object. A reference that names a game object can thus fill a Ref to one of its components. Null
// comes back when nothing fits.
template <class T>
T* FieldReader::ConvertRef(Object* o) {
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* go = dynamic_cast<GameObject*>(o)) return go;
        if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
        return nullptr;
    } else {
        if (auto* t = dynamic_cast<T*>(o)) return t;
        if (auto* go = dynamic_cast<GameObject*>(o)) return go->GetComponent<T>();
        if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject()->GetComponent<T>();
        return nullptr;
    }
}

// The order of the tests matters: bool comes before the integers because it counts as integral
// too, and custom JSON comes before Fields. The last assertion depends on T, so it stops
// compilation only for a field type that nothing above handles.
template <class T>
void FieldReader::Read(const Json& j, T& value, const char* name) {
    if constexpr (std::is_same_v<T, bool>)
        ReadBool(j, value, name);
    else if constexpr (std::is_enum_v<T>)
        ReadEnum(j, value, name);
    else if constexpr (std::is_integral_v<T>)
        ReadInteger(j, value, name);
    else if constexpr (std::is_floating_point_v<T>)
        ReadFloat(j, value, name);
    else if constexpr (std::is_same_v<T, std::string>)
        ReadString(j, value, name);
    else if constexpr (std::is_same_v<T, Json>)
        value = j;
    else if constexpr (MathVector<T>)
        ReadMathVector(j, value, name);
    else if constexpr (std::is_same_v<T, Quaternion>)
        ReadQuaternion(j, value, name);
    else if constexpr (std::is_same_v<T, Color>)
        ReadColor(j, value, name);
    else if constexpr (IsRef<T>::value)
        ReadRef(j, value, name);
    else if constexpr (AssetPointer<T>)
        ReadAssetPointer(j, value, name);
    else if constexpr (IsVector<T>::value)
        ReadVector(j, value, name);
    else if constexpr (IsArray<T>::value)
        ReadArray(j, value, name);
    else if constexpr (IsStringMap<T>::value)
        ReadMap(j, value, name);
    else if constexpr (IsOptional<T>::value)
        ReadOptional(j, value, name);
    else if constexpr (HasJsonIO<T>)
        value.ReadJson(j, ctx_);
    else if constexpr (HasFields<T>)
        ReadNested(j, value, name);
    else
        static_assert(sizeof(T) == 0, "no JSON reading for this field type");
}

inline void FieldReader::ReadBool(const Json& j, bool& value, const char* name) {
    if (j.is_boolean())
        value = j.get<bool>();
    else if (j.is_number())
        value = j.get<double>() != 0;
    else
        TypeError(name, "a boolean", j);
}

// A number, or a name of EnumNames.
template <class T>
void FieldReader::ReadEnum(const Json& j, T& value, const char* name) {
    // The number is cast without a lookup in EnumNames; FieldWriter writes enumerations this way.
    // A float such as 2.0 is not of integer kind and is reported, unlike in ReadInteger, where it
    // gives 2.
    if (j.is_number_integer()) {
        value = static_cast<T>(j.get<int64_t>());
    } else if (j.is_string()) {
        if constexpr (EnumNames<T>::defined) {
            for (const auto& [n, v] : EnumNames<T>::values)
                if (n == j.get<std::string>()) {
                    value = v;
                    return;
                }
        }
        TypeError(name, "a known enumeration value", j);
    } else {
        TypeError(name, "an enumeration value", j);
    }
}

template <class T>
void FieldReader::ReadInteger(const Json& j, T& value, const char* name) {
    if (!j.is_number())
        TypeError(name, "an integer", j);
    else if (!ReadIntegral(j, value))
        TypeError(name, "an integer in range", j);
}

template <class T>
void FieldReader::ReadFloat(const Json& j, T& value, const char* name) {
    if (j.is_number())
        value = j.get<T>();
    else
        TypeError(name, "a number", j);
}

// null clears the string.
inline void FieldReader::ReadString(const Json& j, std::string& value, const char* name) {
    if (j.is_string())
        value = j.get<std::string>();
    else if (j.is_null())
        value.clear();
    else
        TypeError(name, "a string", j);
}

// An array of all its components, or one number for all of them; a bad element leaves the value whole.
template <class T>
void FieldReader::ReadMathVector(const Json& j, T& value, const char* name) {
    constexpr int n = T::length();
    using E = typename T::value_type;
    // For three components, [1, 2, 3] fills them in order and a plain 2 gives (2, 2, 2), while [1,
    // 2] is reported for its length. Elements go into a copy first, so [1, "x", 3] changes
    // nothing.
    if (j.is_array() && static_cast<int>(j.size()) == n) {
        T read = value;
        for (int i = 0; i < n; ++i)
            if (!ReadVectorElement(j[i], read[i])) return TypeError(name, "an array of numbers in range", j);
        value = read;
    } else if (j.is_number()) {
        E e{};
        if (!ReadVectorElement(j, e)) return TypeError(name, "a number in range", j);
        value = T(e);
    } else {
        TypeError(name, "an array of numbers", j);
    }
}

// Three numbers are angles handed to Euler. Four are x, y, z, w, the order FieldWriter uses,
// whereas the constructor takes w first, hence j[3] before the rest.
inline void FieldReader::ReadQuaternion(const Json& j, Quaternion& value, const char* name) {
    if (j.is_array() && j.size() == 3)
        value = Euler(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    else if (j.is_array() && j.size() == 4)
        value = Quaternion(j[3].get<float>(), j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    else
        TypeError(name, "euler angles [x, y, z] or a quaternion [x, y, z, w]", j);
}

inline void FieldReader::ReadColor(const Json& j, Color& value, const char* name) {
    if (j.is_string()) {
        if (auto c = Color::FromHex(j.get<std::string>()))
            value = *c;
        else
            TypeError(name, "a colour \"#rrggbb\"", j);
    } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // With three components alpha becomes 1, whatever the old colour had; FieldWriter writes
        // all four.
        value = Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1);
    } else {
        TypeError(name, "a colour", j);
    }
}

// {"ref": id}, resolved once the file's objects exist; an asset may be named instead.
template <class T>
void FieldReader::ReadRef(const Json& j, T& value, const char* name) {
    using Target = std::remove_cvref_t<decltype(*value.Get())>;
    if (j.is_null()) {
        value = nullptr;
    } else if (j.is_object() && j.contains("ref") && j["ref"].is_number_integer()) {
        int64_t id = j["ref"].get<int64_t>();
        ReadContext* ctx = &ctx_;
        std::string field = name;
        std::string object = ctx_.object;
        // May run much later, so it copies the id and both names, but it keeps the address of
        // value: the field must not move or be freed before then.
        auto resolve = [ctx, &value, id, field, object]() {
            Object* o = ctx->Resolve(id);
            Target* t = ConvertRef<Target>(o);
            if (!t) {
                // By now the context may name a different object; the saved name ties the error to
                // the one that holds the field.
                ctx->object = object;
                ctx->Error(fmt::format("field \"{}\" refers to missing object {}", field, id));
            }
            // Assigned even when nothing was found, so a missing target leaves null and not the
            // old value.
            value = t;
        };
        if (ctx_.fixups)
            ctx_.fixups->push_back(resolve);
        else
            resolve();
    } else if constexpr (std::is_base_of_v<DataAsset, Target>) {
        if (j.is_string())
            LoadAsset<Target>(j, value, name);
        else
            TypeError(name, "an asset name", j);
    } else {
        TypeError(name, "a reference {\"ref\": id}", j);
    }
}

// An asset by name; a copy of live objects may refer to one by instance id.
template <class T>
void FieldReader::ReadAssetPointer(const Json& j, T& value, const char* name) {
    using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
    // Unlike in ReadRef, an id is resolved at once, and only when externals is set; otherwise the
    // same JSON is reported. An object of another type gives null.
    if (j.is_null())
        value = nullptr;
    else if (j.is_string())
        LoadAsset<Target>(j, value, name);
    else if (j.is_object() && j.contains("ref") && ctx_.externals)
        value = dynamic_cast<Target*>(ctx_.Resolve(j["ref"].get<int64_t>()));
    else
        TypeError(name, "an asset name", j);
}

template <class Target, class T>
void FieldReader::LoadAsset(const Json& j, T& value, const char* name) {
    const std::string asset = j.get<std::string>();
    // Loaded at once, with no fixup. A missing asset leaves null in place of the old value.
    value = Resources::Load<Target>(asset);
    if (!value) ctx_.Error(fmt::format("field \"{}\" names missing asset \"{}\"", name, asset));
}

template <class T>
void FieldReader::ReadVector(const Json& j, T& value, const char* name) {
    using E = typename T::value_type;
    if (!j.is_array()) return TypeError(name, "an array", j);
    // Clearing first makes resize build fresh elements, so a member absent from an element's JSON
    // gets its default and not what an old element held. With 5 old elements and 2 in the JSON, 2
    // new ones remain.
    value.clear();
    value.resize(j.size());  // sized once: references resolved later point into it
    for (size_t i = 0; i < j.size(); ++i) {
        // A vector<bool> packs its bits and has no bool& to hand to Read, so a local takes the
        // value.
        if constexpr (std::is_same_v<E, bool>) {
            bool b = false;
            Read(j[i], b, name);
            value[i] = b;
        } else {
            Read(j[i], value[i], name);
        }
    }
}

// Elements beyond the array's size are ignored; missing ones keep their values.
template <class T>
void FieldReader::ReadArray(const Json& j, T& value, const char* name) {
    if (!j.is_array()) return TypeError(name, "an array", j);
    for (size_t i = 0; i < j.size() && i < value.size(); ++i)
        Read(j[i], value[i], name);
}

template <class T>
void FieldReader::ReadMap(const Json& j, T& value, const char* name) {
    if (!j.is_object()) return TypeError(name, "an object", j);
    // Old entries go, even if their keys do not recur. Inserting into a std::map moves no other
    // entry, so addresses held by queued fixups stay valid. A value that is refused still leaves
    // its key, with a default value.
    value.clear();
    for (auto it = j.begin(); it != j.end(); ++it)
        Read(it.value(), value[it.key()], name);
}

template <class T>
void FieldReader::ReadOptional(const Json& j, T& value, const char* name) {
    if (j.is_null()) {
        value.reset();
        return;
    }
    // Read needs a value to fill, so a default one is made first. If the JSON is then refused, the
    // optional stays engaged with that default, whereas null empties it.
    value.emplace();
    Read(j, *value, name);
}

template <class T>
void FieldReader::ReadNested(const Json& j, T& value, const char* name) {
    if (!j.is_object()) return TypeError(name, "an object", j);
    // A reader of its own gives the nested object its own set of known names, while the context
    // and its fixup queue are shared. ReportUnknown has to follow Fields, or every member would
    // count as unknown.
    FieldReader nested(j, ctx_);
    value.Fields(nested);
    nested.ReportUnknown(name);
}

// ---- writing ----

// The value as Fields hands it over: nested fields are visited through the same non-const references.
template <class T>
Json FieldWriter::Write(T& value) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, bool> || std::is_integral_v<U> || std::is_floating_point_v<U> ||
                  std::is_same_v<U, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<U>) {
        return Json(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<U, Json>) {
        return value;
    } else if constexpr (MathVector<U>) {
        Json a = Json::array();
        for (int i = 0; i < U::length(); ++i)
            a.push_back(value[i]);
        return a;
    } else if constexpr (std::is_same_v<U, Quaternion>) {
        return Json::array({value.x, value.y, value.z, value.w});
    } else if constexpr (std::is_same_v<U, Color>) {
        return Json::array({value.r, value.g, value.b, value.a});
    } else if constexpr (IsRef<U>::value) {
        auto* p = value.Get();
        if (!p) return Json(nullptr);
        Object* o = AsObject(p);
        using Target = std::remove_cvref_t<decltype(*p)>;
        // Outside a copy of live objects an asset goes by name, which LoadAsset reads back; in
        // such a copy it goes by id like other references.
        if constexpr (std::is_base_of_v<DataAsset, Target>) {
            if (!ctx_.byInstanceId) return Json(Resources::NameOf(o));
        }
        // Noted for each reference written by id, without a test here of whether the object is
        // among those being copied.
        ctx_.externals[static_cast<int64_t>(o->InstanceId())] = o;
        return Json{{"ref", static_cast<int64_t>(o->InstanceId())}};
    } else if constexpr (AssetPointer<U>) {
        if (!value) return Json(nullptr);
        // The name is preferred here even when byInstanceId is set. An asset without one falls
        // back to its id, which ReadAssetPointer accepts only when it has externals.
        std::string assetName = Resources::NameOf(value);
        if (!assetName.empty()) return Json(assetName);
        Object* o = AsObject(value);
        ctx_.externals[static_cast<int64_t>(o->InstanceId())] = o;
        return Json{{"ref", static_cast<int64_t>(o->InstanceId())}};
    } else if constexpr (IsVector<U>::value || IsArray<U>::value) {
        Json a = Json::array();
        // auto&& also binds the temporary proxy that a vector<bool> yields. Write takes a T& and
        // could not, so a bool is added directly.
        for (auto&& e : value) {
            if constexpr (std::is_same_v<typename U::value_type, bool>)
                a.push_back(static_cast<bool>(e));
            else
                a.push_back(Write(e));
        }
        return a;
    } else if constexpr (IsStringMap<U>::value) {
        Json o = Json::object();
        for (auto& [k, v] : value)
            o[k] = Write(v);
        return o;
    } else if constexpr (IsOptional<U>::value) {
        return value ? Write(*value) : Json(nullptr);
    } else if constexpr (HasJsonIO<U>) {
        return value.WriteJson();
    } else if constexpr (HasFields<U>) {
        // Sharing the context lets references deep inside reach the same externals. Result refers
        // to the nested writer's own JSON, so it is copied out before that writer is destroyed.
        FieldWriter nested(ctx_);
        value.Fields(nested);
        return nested.Result();
    } else {
        static_assert(sizeof(T) == 0, "no JSON writing for this field type");
    }
}

}  // namespace platform
