#include "platform/core/Prefs.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <filesystem>
#include <map>
#include <variant>

namespace platform {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    bool open = false;
    std::string path;
    std::map<std::string, Value, std::less<>> values;
    int saves = 0;
};

Store& S() {
    static Store s;
    return s;
}

void Load(Store& s) {
    s.values.clear();
    auto text = ReadWholeFile(s.path);
    if (!text) return;  // no file yet
    std::string error;
    auto json = ParseJson(*text, &error);
    bool ok = json && json->is_object();
    if (ok) {
        for (const char* section : {"int", "float", "string"})
            if (json->contains(section) && !(*json)[section].is_object()) ok = false;
    }
    if (ok) {
        try {
            if (json->contains("int"))
                for (auto& [k, v] : (*json)["int"].items())
                    s.values[k] = v.get<int>();
            if (json->contains("float"))
                for (auto& [k, v] : (*json)["float"].items())
                    s.values[k] = v.get<float>();
            if (json->contains("string"))
                for (auto& [k, v] : (*json)["string"].items())
                    s.values[k] = v.get<std::string>();
        } catch (const Json::exception& e) {
            ok = false;
            error = e.what();
        }
    }
    if (!ok) {
        Log::Error(
            "Preferences file {} is unreadable ({}); it is kept as {}.bad and play goes on with empty preferences",
            s.path, error.empty() ? "not a preferences object" : error, s.path);
        std::error_code ec;
        std::filesystem::rename(s.path, s.path + ".bad", ec);
        s.values.clear();
    }
}

Store& Opened() {
    Store& s = S();
    if (!s.open) {
        s.path = DataFolder::File("prefs.json");
        s.open = true;
        Load(s);
    }
    return s;
}

template <class T>
const T* Find(std::string_view key) {
    Store& s = Opened();
    auto it = s.values.find(key);
    if (it == s.values.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

}  // namespace

void Prefs::Open(const std::string& path) {
    Store& s = S();
    s.path = path;
    s.open = true;
    Load(s);
}

const std::string& Prefs::FilePath() {
    return Opened().path;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    Opened().values[std::string(key)] = value;
}
void Prefs::SetFloat(std::string_view key, float value) {
    Opened().values[std::string(key)] = value;
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Opened().values[std::string(key)] = std::string(value);
}

bool Prefs::HasKey(std::string_view key) {
    Store& s = Opened();
    return s.values.find(key) != s.values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    Store& s = Opened();
    if (auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
}

void Prefs::DeleteAll() {
    Opened().values.clear();
}

bool Prefs::Save() {
    Store& s = Opened();
    Json ints = Json::object(), floats = Json::object(), strings = Json::object();
    for (const auto& [k, v] : s.values) {
        if (auto* i = std::get_if<int>(&v)) ints[k] = *i;
        if (auto* f = std::get_if<float>(&v)) floats[k] = *f;
        if (auto* str = std::get_if<std::string>(&v)) strings[k] = *str;
    }
    Json doc = {{"int", ints}, {"float", floats}, {"string", strings}};
    std::string error;
    if (!WriteFileAtomic(s.path, doc.dump(1, ' ', false, Json::error_handler_t::replace), &error)) {
        Log::Error("Preferences could not be saved to {}: {}", s.path, error);
        return false;
    }
    ++s.saves;
    return true;
}

int Prefs::SaveCount() {
    return S().saves;
}

}  // namespace platform
