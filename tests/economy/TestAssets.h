/*
 * Creates assets in memory and registers them with Resources, so code that looks assets up by path
 * finds them without files. Ownership passes to Resources, and callers get a plain pointer for
 * setting fields and comparing.
 */
#pragma once
#include "economy/things/Thing.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingType.h"
#include "platform/core/Resources.h"

#include <memory>
#include <string>

// Assets made in code under a name, for the economy's test fixtures.
namespace test_assets {

template <class T>
T* Add(const std::string& name) {
    // The raw pointer is taken before the move, because the unique pointer is empty afterwards.
    auto asset = std::make_unique<T>();
    T* raw = asset.get();
    platform::Resources::Add(name, std::move(asset));
    return raw;
}

inline platform::Template* AddTemplate(const std::string& name, const char* json) {
    auto t = std::make_unique<platform::Template>();
    t->root = platform::Json::parse(json);
    t->file = name;
    platform::Template* raw = t.get();
    platform::Resources::Add(name, std::move(t));
    return raw;
}

// The family and either visual may be null, which tests use for kinds without a family or without
// a visual.
inline ThingConfig* MakeConfig(const std::string& name, ThingType* family, platform::Template* dynamic,
                               platform::Template* dropped) {
    ThingConfig* config = Add<ThingConfig>(name);
    config->ThingType = family;
    config->DynamicVisualPrefab = dynamic;
    config->DroppedVisualObjectPrefab = dropped;
    return config;
}

}  // namespace test_assets
