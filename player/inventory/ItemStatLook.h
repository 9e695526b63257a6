#pragma once
#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"
#include "player/inventory/ItemCharacteristics.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class Text;
}  // namespace platform

// How a card shows an item's first characteristic: a damage or a health sprite and colour, and its value.
struct ItemStatLook {
    platform::Sprite* damageSprite = nullptr;
    platform::Color damageColor = platform::Color::White();
    platform::Sprite* healthSprite = nullptr;
    platform::Color healthColor = platform::Color::White();

    template <class V>
    void Fields(V& v) {
        v("damageSprite", damageSprite);
        v("damageColor", damageColor);
        v("healthSprite", healthSprite);
        v("healthColor", healthColor);
    }

    // Sets the sprite and value of the first characteristic; false (nothing set) when there is none. A type other
    // than Damage and Armor keeps the look, logged.
    bool Apply(const std::vector<CharacteristicsInfo>& characteristics, platform::Image* sprite,
               platform::Text* value) const;
    // A value as the cards write it: 5, 2.5.
    static std::string ValueText(float value);
};
