/*
 * Holds the data for a ride's look, which the ride picks by type, and the names of those types.
 */
#pragma once
#include "platform/core/EnumNames.h"

#include <utility>

namespace platform {
class Material;
class Template;
}  // namespace platform

enum class BungieType { Iron = 0, Wooden = 1 };

// One look of a rope ride: the posts, the pulleys and the rope.
struct BungieVisual {
    BungieType Type = BungieType::Iron;
    // Placed at both ends of the ride; null places nothing.
    platform::Template* Prefab = nullptr;
    platform::Template* RolledPrefab = nullptr;
    // Null leaves the line with the material it already has.
    platform::Material* LineMaterial = nullptr;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Prefab", Prefab);
        v("RolledPrefab", RolledPrefab);
        v("LineMaterial", LineMaterial);
    }
};

// A new BungieType value needs its own pair here to have a name.
template <>
struct platform::EnumNames<BungieType> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, BungieType> values[] = {{"Iron", BungieType::Iron},
                                                                    {"Wooden", BungieType::Wooden}};
};
