/*
 * Keeps preferences in one process-wide store, loaded from disk on first use or by an explicit
 * Open. Getters and setters touch only the map in memory; Save turns the whole map into a JSON
 * document and replaces the file. Loading decides whether saving is allowed: when the old content
 * could be neither read nor copied aside, keepFile blocks writes until the next load. Batches
 * count their nesting in the same store, and Save defers to the outermost one.
 */
#include "platform/core/Prefs.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/PrefsReader.h"

#include <filesystem>
#include <map>
#include <variant>

namespace platform {
namespace {

using Value = PrefsReader::Value;

constexpr int kBadGenerations = 5;  // prefs.json.bad, prefs.json.bad.1 ... prefs.json.bad.4
constexpr size_t kLoggedErrors = 20;
constexpr size_t kMaxFileBytes = 4 << 20;

struct Store {
    bool open = false;
    std::string path;
    std::map<std::string, Value, std::less<>> values;
    int saves = 0;
    // The file could not be read: it is left as it is and not written over in this run.
    bool keepFile = false;
    // Limits the refusal message in Save to one per load.
    bool keepFileLogged = false;
    int batches = 0;
    // A Save was asked for inside a batch and is owed when the outermost one ends.
    bool savePending = false;
};

Store& S() {
    static Store s;
    return s;
}

// Keeps a copy of a bad file beside it, the older copies moved one generation down.
bool KeepAside(const std::string& path, const std::string& text) {
    std::error_code ec;
    std::string base = path + ".bad";
    auto generation = [&](int i) { return i == 0 ? base : base + "." + std::to_string(i); };
    std::filesystem::remove(generation(kBadGenerations - 1), ec);
    // Runs from the oldest down so each rename lands on a name already vacated: .bad.3 becomes
    // .bad.4 before .bad.2 becomes .bad.3.
    for (int i = kBadGenerations - 2; i >= 0; --i)
        if (std::filesystem::exists(generation(i), ec)) std::filesystem::rename(generation(i), generation(i + 1), ec);
    std::string error;
    if (WriteFileAtomic(base, text, &error)) return true;
    Log::Error("The bad preferences file could not be kept as {}: {}", base, error);
    return false;
}

// Starts from an empty map, so unsaved changes are lost on a reload; the save count and open
// batches carry over.
void Load(Store& s) {
    s.values.clear();
    s.keepFile = false;
    s.keepFileLogged = false;
    std::string text, error;
    ReadStatus status = ReadRegularFile(s.path, text, kMaxFileBytes, &error);
    // keepFile stays false here, so the first Save can create the file.
    if (status == ReadStatus::Missing) return;  // no file yet
    if (status == ReadStatus::Failed) {
        Log::Error(
            "Preferences file {} cannot be read ({}); it is left untouched in this run and play goes on with "
            "default preferences",
            s.path, error);
        s.keepFile = true;
        return;
    }
    PrefsReader::Result read = PrefsReader::Read(text);
    s.values = std::move(read.values);
    if (read.errors.empty()) return;
    for (size_t i = 0; i < read.errors.size() && i < kLoggedErrors; ++i)
        Log::Error("Preferences file {}: {}", s.path, read.errors[i]);
    // With 25 errors, 20 are logged one by one and this line reports 5 more.
    if (read.errors.size() > kLoggedErrors)
        Log::Error("Preferences file {}: {} more errors", s.path, read.errors.size() - kLoggedErrors);
    bool kept = KeepAside(s.path, text);
    Log::Error("Preferences file {} is {}; {} preferences were read, the rest keep their defaults{}", s.path,
               read.torn ? "unreadable (torn)" : "partly unreadable", s.values.size(),
               kept ? "; the file is kept as " + s.path + ".bad" : "");
    // Without a copy, the original is the sole record of the entries that were dropped, so Save
    // must not replace it.
    if (!kept) s.keepFile = true;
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

// Null both for an absent key and for a value of another type, so GetInt on a key set with
// SetFloat gives the default. The pointer leads into the map and holds only while that entry is
// neither changed nor erased.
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

// A key has one value across all types: setting an int replaces a float or string stored under the
// same name.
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

Prefs::Batch::Batch() {
    ++Opened().batches;
}

Prefs::Batch::~Batch() {
    Store& s = S();
    // With two nested batches the inner end lowers the count to 1 and returns. The outer end
    // reaches 0, which also lets the Save below write instead of deferring again.
    if (--s.batches > 0 || !s.savePending) return;
    s.savePending = false;
    Save();
}

bool Prefs::Save() {
    Store& s = Opened();
    if (s.batches > 0) {
        s.savePending = true;
        // True here means the write was deferred, not that it is on disk.
        return true;
    }
    if (s.keepFile) {
        if (!s.keepFileLogged)
            Log::Error("Preferences are not saved: {} could not be read at start and is not written over", s.path);
        s.keepFileLogged = true;
        return false;
    }
    // An unordered document: the values come sorted from the store, and its inserts stay cheap for many keys.
    nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object(),
                   strings = nlohmann::json::object();
    // Each value holds exactly one alternative, so it lands in exactly one section.
    for (const auto& [k, v] : s.values) {
        if (auto* i = std::get_if<int>(&v)) ints[k] = *i;
        if (auto* f = std::get_if<float>(&v)) floats[k] = *f;
        if (auto* str = std::get_if<std::string>(&v)) strings[k] = *str;
    }
    nlohmann::json doc = {{"float", floats}, {"int", ints}, {"string", strings}};
    std::string error;
    // The replace handler swaps invalid UTF-8 in a string for a replacement character; the default
    // handler would throw.
    if (!WriteFileAtomic(s.path, doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace), &error)) {
        Log::Error("Preferences could not be saved to {}: {}", s.path, error);
        return false;
    }
    // Counts completed writes only, not deferred, refused or failed ones.
    ++s.saves;
    return true;
}

int Prefs::SaveCount() {
    return S().saves;
}

}  // namespace platform
