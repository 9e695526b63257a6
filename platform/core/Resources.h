#pragma once
#include "platform/core/Json.h"
#include "platform/core/Object.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace platform {

// An authored data asset, loaded by name and kept for the rest of the run.
class DataAsset : public Object {
public:
    DataAsset();
    // Runs once the asset's fields are read.
    virtual void OnLoaded() {}
};

// An object template: one root object with children and components, as a scene file writes it.
class Template final : public DataAsset {
public:
    Json root;
    std::string file;
};

// Authored content under the resources folder, loaded by name ("Configs/RewardedConfig" reads
// Configs/RewardedConfig.json) and cached for the run.
class Resources {
public:
    static void SetRoot(const std::string& folder);
    static const std::string& Root();
    static std::string PathOf(std::string_view relative);
    static bool Exists(std::string_view relative);
    static std::optional<std::string> ReadText(std::string_view relative);

    template <class T>
    static T* Load(std::string_view name) {
        Object* o = LoadAsset(name, typeid(T));
        T* t = dynamic_cast<T*>(o);
        if (o && !t) ReportWrongType(name);
        return t;
    }
    static void ReportWrongType(std::string_view name);
    static Template* LoadTemplate(std::string_view name);
    // Loads and caches a data asset; the file's "type" must be the requested type or one derived from it.
    static Object* LoadAsset(std::string_view name, const std::type_info& type);
    // A loader for assets that are not JSON files (audio clips, mixer groups), chosen by the requested type. It
    // returns the asset, which it keeps itself (usually through Add), or null after logging why.
    using AssetLoader = Object* (*)(std::string_view name);
    static bool SetLoader(const std::type_info& type, AssetLoader loader);
    // True the first time a missing asset's name is reported since the cache was cleared (loaders log once).
    static bool FirstReport(std::string_view name);
    // Adds an asset made in code under a name (tests, generated assets).
    static void Add(std::string name, std::unique_ptr<DataAsset> asset);
    // The name under which a cached asset is known ("" when it was not loaded by name).
    static std::string NameOf(const Object* asset);
    // Drops the run's cached assets (a test that rewrites a file it already loaded).
    static void ClearCache();

    // Debug builds abort, naming the asset and `user`, when the asset was freed with a run's cache: loaded in an
    // engine that has ended, before the current engine started, or before a ClearCache. Release builds check nothing.
#ifdef NDEBUG
    static void CheckNotFreed(const Object*, std::string_view) {}
#else
    static void CheckNotFreed(const Object* asset, std::string_view user);
#endif
};

}  // namespace platform
