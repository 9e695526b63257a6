#pragma once
#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Reads plain remote records by member name, the way the kit's JSON texts are written: a missing or null member
// keeps the record's default, members the record does not know are ignored, and a member whose value does not fit
// keeps its default and is noted in the reader's errors while the rest of the record is read. A whole-valued number
// fits an integer member it is in range of (2.0 reads as 2); an array fits only when each of its elements does.
// Records declare their members with Fields(v).
class RemoteJsonReader {
public:
    RemoteJsonReader(const platform::Json& object, std::vector<std::string>& errors, std::string path = {})
        : object_(object), errors_(errors), path_(std::move(path)) {}

    template <class T>
    void operator()(const char* name, T& value) {
        if (!object_.is_object()) return;
        auto it = object_.find(name);
        if (it == object_.end() || it->is_null()) return;
        Read(*it, value, path_.empty() ? std::string(name) : path_ + "." + name, errors_);
    }

    // Reads the value into a field; false (the field untouched, the reason in errors) when it does not fit.
    template <class T>
    static bool Read(const platform::Json& j, T& value, const std::string& name, std::vector<std::string>& errors) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return Misfit(errors, name, "a boolean", j);
            value = j.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            std::optional<T> whole = Whole<T>(j);
            if (!whole) return Misfit(errors, name, "a whole number in range", j);
            value = *whole;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) return Misfit(errors, name, "a number", j);
            value = j.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return Misfit(errors, name, "a string", j);
            value = j.get<std::string>();
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) return Misfit(errors, name, "an array", j);
            T read;
            for (size_t i = 0; i < j.size(); ++i) {
                typename T::value_type element{};
                if (!Read(j[i], element, name + "[" + std::to_string(i) + "]", errors)) return false;
                read.push_back(std::move(element));
            }
            value = std::move(read);
        } else if constexpr (IsOptional<T>::value) {
            typename T::value_type inner{};
            if (!Read(j, inner, name, errors)) return false;
            value = std::move(inner);
        } else {
            if (!j.is_object()) return Misfit(errors, name, "an object", j);
            RemoteJsonReader nested(j, errors, name);
            value.Fields(nested);
        }
        return true;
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

    // The integer a JSON number stands for, when it is whole and within the type's range.
    template <class T>
    static std::optional<T> Whole(const platform::Json& j) {
        constexpr T lowest = std::numeric_limits<T>::min(), highest = std::numeric_limits<T>::max();
        if (j.is_number_unsigned()) {
            const uint64_t u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(highest)) return std::nullopt;
            return static_cast<T>(u);
        }
        if (j.is_number_integer()) {
            const int64_t i = j.get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(highest)) return std::nullopt;
            } else if (i < static_cast<int64_t>(lowest) || i > static_cast<int64_t>(highest)) {
                return std::nullopt;
            }
            return static_cast<T>(i);
        }
        if (!j.is_number_float()) return std::nullopt;
        const double d = j.get<double>();
        // The bounds as doubles are exact: the lowest is a power of two or 0, and highest + 1 is one.
        if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(lowest) ||
            d >= static_cast<double>(highest / 2 + 1) * 2.0)
            return std::nullopt;
        return static_cast<T>(d);
    }

    static bool Misfit(std::vector<std::string>& errors, const std::string& name, const char* expected,
                       const platform::Json& j) {
        errors.push_back("\"" + name + "\" should be " + expected + ", not " + platform::JsonPreview(j) +
                         "; it keeps its default");
        return false;
    }

    const platform::Json& object_;
    std::vector<std::string>& errors_;
    std::string path_;
};

// Reads a record from a JSON text into a fresh default record; nullopt and the reason when the text is no JSON
// object (never throws). The members that did not fit are logged as the owner's errors and keep their defaults.
template <class T>
std::optional<T> ReadRemoteRecord(const std::string& text, std::string* error = nullptr,
                                  const char* owner = "RemoteJsonReader") {
    auto json = platform::ParseJson(text, error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    T record{};
    std::vector<std::string> misfits;
    RemoteJsonReader reader(*json, misfits);
    record.Fields(reader);
    for (const std::string& misfit : misfits)
        platform::Log::Error("{}: {}", owner, misfit);
    return record;
}

// Replaces the record with the one read from a non-empty text. An empty text keeps it silently; an unreadable
// one is logged as the owner's error and keeps it. False only for an unreadable text.
template <class T>
bool ReplaceRemoteRecord(const std::string& text, T& record, const char* owner) {
    if (text.empty()) return true;
    std::string error;
    auto read = ReadRemoteRecord<T>(text, &error, owner);
    if (!read) {
        platform::Log::Error("{}: {}", owner, error);
        return false;
    }
    record = std::move(*read);
    return true;
}
