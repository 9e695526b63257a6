/*
 * Serves authored assets by name, from the run's cache or else from files under the root folder.
 * LoadAsset tries the cache, then a loader set for the requested type, then a JSON file whose
 * object it creates through TypeRegistry. Store names the new asset and hands it to the cache,
 * which owns it, so callers hold plain pointers that last until the cache is cleared or the name
 * is replaced. Debug builds also note the address of each freed asset for CheckNotFreed.
 */
#include "platform/core/Resources.h"

#include "platform/core/FieldIO.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/RunState.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <typeindex>
#include <unordered_map>

namespace platform {
namespace {

#ifndef NDEBUG
// Debug builds: the name of each asset a cache freed, by its address, until a new asset is made there. Never
// destroyed, so that caches emptied at exit still find it.
std::unordered_map<const Object*, std::string>& Freed() {
    static auto* freed = new std::unordered_map<const Object*, std::string>();
    return *freed;
}
#endif

// The assets one run loaded. The root folder and the loaders are the process's: set once, before any run.
struct Cache {
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> assets;
    std::unordered_map<const Object*, std::string> names;
    std::map<std::string, bool, std::less<>> missing;  // logged once

    Cache() = default;
    Cache(const Cache&) = delete;
    Cache& operator=(const Cache&) = delete;
    ~Cache() { Clear(); }
    void Clear() {
#ifndef NDEBUG
        // Must come before names is emptied, as only that map links an address to its asset's
        // name.
        for (const auto& [asset, name] : names)
            Freed()[asset] = name;
#endif
        assets.clear();
        names.clear();
        missing.clear();
    }
    // Keeps the asset under its name; one it replaces is freed.
    void Keep(std::string name, std::unique_ptr<DataAsset> asset) {
        std::unique_ptr<DataAsset>& slot = assets[name];
        if (slot) {
#ifndef NDEBUG
            Freed()[slot.get()] = name;
#endif
            // Without this, NameOf would still answer for the address of the freed asset. The new
            // asset already exists, so its address differs from the old one.
            names.erase(slot.get());
        }
        names[asset.get()] = name;
        slot = std::move(asset);
    }
};

Cache& C() {
    return RunState::Get<Cache>();
}

std::string& RootFolder() {
    static std::string root = "resources";
    return root;
}

std::unordered_map<std::type_index, Resources::AssetLoader>& Loaders() {
    static std::unordered_map<std::type_index, Resources::AssetLoader> loaders;
    return loaders;
}

DataAsset* Store(std::string name, std::unique_ptr<DataAsset> asset) {
    DataAsset* raw = asset.get();
    // The object is named by the last part of the path, while the cache key stays whole:
    // "Configs/RewardedConfig" is named "RewardedConfig". Without a slash, npos + 1 wraps to 0 and
    // the whole name is kept.
    raw->SetName(name.substr(name.find_last_of('/') + 1));
    C().Keep(std::move(name), std::move(asset));
    return raw;
}

}  // namespace

void Resources::SetRoot(const std::string& folder) {
    RootFolder() = folder;
}
const std::string& Resources::Root() {
    return RootFolder();
}

std::string Resources::PathOf(std::string_view relative) {
    return (std::filesystem::path(RootFolder()) / std::string(relative)).string();
}

bool Resources::Exists(std::string_view relative) {
    // With an error code, a file system error gives false instead of an exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(relative), ec);
}

std::optional<std::string> Resources::ReadText(std::string_view relative) {
    std::ifstream in(PathOf(relative), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Template* Resources::LoadTemplate(std::string_view name) {
    auto& c = C();
    if (auto it = c.assets.find(name); it != c.assets.end()) return dynamic_cast<Template*>(it->second.get());
    std::string file = std::string(name) + ".json";
    auto text = ReadText(file);
    if (!text) {
        // The look-up adds a false entry on the first miss, so each name is logged once until the
        // cache is cleared. The file is still tried on every call, so one that appears later
        // loads.
        if (!c.missing[std::string(name)]) Log::Error("Can't find template \"{}\" ({})", name, PathOf(file));
        c.missing[std::string(name)] = true;
        return nullptr;
    }
    std::string error;
    auto json = ParseJson(*text, &error);
    if (!json || !json->is_object()) {
        Log::Error("{}: the template is not valid JSON: {}", PathOf(file), error);
        return nullptr;
    }
    auto t = std::make_unique<Template>();
    // Accepts a file that wraps the root object in "object" as well as one that is the root object
    // itself.
    t->root = json->contains("object") ? (*json)["object"] : *json;
    t->file = PathOf(file);
    return static_cast<Template*>(Store(std::string(name), std::move(t)));
}

Object* Resources::LoadAsset(std::string_view name, const std::type_info& type) {
    if (type == typeid(Template)) return LoadTemplate(name);
    auto& c = C();
    // The cache is keyed by name alone, so this may be an asset of another type; Load casts the
    // result and reports the mismatch.
    if (auto it = c.assets.find(name); it != c.assets.end()) return it->second.get();
    // A loader's result is returned as it is: storing it is the loader's task, and OnLoaded is not
    // called here.
    if (auto it = Loaders().find(std::type_index(type)); it != Loaders().end()) return it->second(name);
    std::string file = std::string(name) + ".json";
    auto text = ReadText(file);
    if (!text) {
        if (!c.missing[std::string(name)]) Log::Error("Can't find resource \"{}\" ({})", name, PathOf(file));
        c.missing[std::string(name)] = true;
        return nullptr;
    }
    std::string error;
    auto json = ParseJson(*text, &error);
    if (!json || !json->is_object()) {
        Log::Error("{}: the asset is not valid JSON: {}", PathOf(file), error);
        return nullptr;
    }
    const TypeInfo* info = nullptr;
    // The file's own "type" wins, which lets it name a class derived from the requested one.
    // Without a string there, the requested type itself is created.
    if (json->contains("type") && (*json)["type"].is_string())
        info = TypeRegistry::Get().Find((*json)["type"].get<std::string>());
    else
        info = TypeRegistry::Get().FindFor(type);
    // Register leaves create empty for abstract types and those without a default constructor, so
    // they end here too.
    if (!info || !info->create || info->isComponent) {
        Log::Error("{}: unknown asset type {}", PathOf(file), json->value("type", std::string("(none)")));
        return nullptr;
    }
    std::unique_ptr<Object> made = info->create();
    auto* asset = dynamic_cast<DataAsset*>(made.get());
    if (!asset) {
        Log::Error("{}: {} is not a data asset", PathOf(file), info->name);
        return nullptr;
    }
    // Released only after the cast succeeded; on the failure path above, made still owns the
    // object and frees it.
    made.release();
    // Stored before its fields are read, so a load of the same name during the reading finds this
    // object instead of starting over.
    DataAsset* stored = Store(std::string(name), std::unique_ptr<DataAsset>(asset));
    if (info->read && json->contains("fields")) {
        ReadContext ctx;
        ctx.file = PathOf(file);
        ctx.object = info->name;
        try {
            FieldReader reader((*json)["fields"], ctx);
            info->read(*stored, reader);
            reader.ReportUnknown(info->name);
        } catch (const Json::exception& e) {
            // A JSON exception ends the reading but not the load: the asset stays cached with what
            // was read so far, and OnLoaded still runs.
            ctx.Error(e.what());
        }
    }
    stored->OnLoaded();
    return stored;
}

void Resources::ReportWrongType(std::string_view name) {
    Log::Error("Resource \"{}\" is not of the requested type", name);
}

bool Resources::SetLoader(const std::type_info& type, AssetLoader loader) {
    Loaders()[std::type_index(type)] = loader;
    return true;
}

bool Resources::FirstReport(std::string_view name) {
    // Shares the map with the JSON loads, so a name they have already reported counts as reported
    // here.
    bool& reported = C().missing[std::string(name)];
    if (reported) return false;
    reported = true;
    return true;
}

void Resources::Add(std::string name, std::unique_ptr<DataAsset> asset) {
    Store(std::move(name), std::move(asset));
}

std::string Resources::NameOf(const Object* asset) {
    auto it = C().names.find(asset);
    return it == C().names.end() ? std::string() : it->second;
}

void Resources::ClearCache() {
    C().Clear();
}

DataAsset::DataAsset() {
#ifndef NDEBUG
    // Memory is reused, so a live asset may sit at a freed one's address; a stale entry would make
    // CheckNotFreed abort over it.
    Freed().erase(this);
#endif
}

#ifndef NDEBUG
// Only compares the address and never reads through asset, so a dangling pointer can be passed.
void Resources::CheckNotFreed(const Object* asset, std::string_view user) {
    auto it = Freed().find(asset);
    if (it == Freed().end()) return;
    Log::SetStderr(true);
    Log::Error(
        "{}: the asset \"{}\" is used after its run's cache freed it (it was loaded in an engine that has "
        "ended, before this engine started, or before a ClearCache)",
        user, it->second);
    std::abort();
}
#endif

}  // namespace platform
