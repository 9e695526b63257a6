#pragma once
#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// Reads plain remote records by member name, the way the kit's JSON texts are written: a missing member keeps
// the record's default, members the record does not know are ignored, and a member of the wrong kind fails the
// whole read (the reader throws std::runtime_error, which ReadRemoteRecord turns into a result). Records declare
// their members with Fields(v).
class RemoteJsonReader {
public:
    explicit RemoteJsonReader(const platform::Json& object) : object_(object) {}

    template <class T>
    void operator()(const char* name, T& value) {
        if (!object_.is_object()) return;
        auto it = object_.find(name);
        if (it == object_.end() || it->is_null()) return;
        Read(*it, value, name);
    }

    template <class T>
    static void Read(const platform::Json& j, T& value, const std::string& name) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) Fail(name, "a boolean", j);
            value = j.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) Fail(name, "an integer", j);
            if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<T>::max())
                                       : j.get<int64_t>() < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                                             j.get<int64_t>() > static_cast<int64_t>(std::numeric_limits<T>::max()))
                Fail(name, "an integer in range", j);
            value = j.get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) Fail(name, "a number", j);
            value = j.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) Fail(name, "a string", j);
            value = j.get<std::string>();
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) Fail(name, "an array", j);
            value.clear();
            for (const auto& e : j) {
                typename T::value_type element{};
                Read(e, element, name);
                value.push_back(std::move(element));
            }
        } else if constexpr (IsOptional<T>::value) {
            typename T::value_type inner{};
            Read(j, inner, name);
            value = std::move(inner);
        } else {
            if (!j.is_object()) Fail(name, "an object", j);
            RemoteJsonReader nested(j);
            value.Fields(nested);
        }
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    [[noreturn]] static void Fail(const std::string& name, const char* expected, const platform::Json& j) {
        throw std::runtime_error("\"" + name + "\" should be " + expected + ", not " + platform::JsonPreview(j));
    }

    const platform::Json& object_;
};

// Reads a record from a JSON text into a fresh default record; nullopt and the reason on failure (never throws).
template <class T>
std::optional<T> ReadRemoteRecord(const std::string& text, std::string* error = nullptr) {
    auto json = platform::ParseJson(text, error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    T record{};
    try {
        RemoteJsonReader reader(*json);
        record.Fields(reader);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    return record;
}

// Replaces the record with the one read from a non-empty text. An empty text keeps it silently; an unreadable
// one is logged as the owner's error and keeps it. False only for an unreadable text.
template <class T>
bool ReplaceRemoteRecord(const std::string& text, T& record, const char* owner) {
    if (text.empty()) return true;
    std::string error;
    auto read = ReadRemoteRecord<T>(text, &error);
    if (!read) {
        platform::Log::Error("{}: {}", owner, error);
        return false;
    }
    record = std::move(*read);
    return true;
}
