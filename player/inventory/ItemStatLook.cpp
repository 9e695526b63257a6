/*
 * Fills a card's value text and sprite from the first characteristic in a list; the rest are
 * ignored, so the list's order decides what the card shows.
 */
#include "player/inventory/ItemStatLook.h"

#include "platform/core/Log.h"
#include "platform/ui/Graphic.h"

#include <fmt/format.h>

std::string ItemStatLook::ValueText(float value) {
    return fmt::format("{0}", value);
}

bool ItemStatLook::Apply(const std::vector<CharacteristicsInfo>& characteristics, platform::Image* sprite,
                         platform::Text* value) const {
    if (characteristics.empty()) return false;
    const CharacteristicsInfo& first = characteristics.front();
    // Set before the type is checked: a Speed of 1.5 still writes "1.5", while the sprite and
    // colours stay as they were, and the result is still true.
    if (value) value->SetText(ValueText(first.Value));
    if (first.Type == ItemCharacteristicsType::Damage || first.Type == ItemCharacteristicsType::Armor) {
        const bool damage = first.Type == ItemCharacteristicsType::Damage;
        if (sprite) {
            sprite->sprite = damage ? damageSprite : healthSprite;
            sprite->SetColor(damage ? damageColor : healthColor);
        }
        if (value) value->SetColor(damage ? damageColor : healthColor);
    } else {
        // Stays "?" when the type has no row in the name table.
        const char* name = "?";
        for (const auto& [n, type] : platform::EnumNames<ItemCharacteristicsType>::values)
            if (type == first.Type) name = n;
        platform::Log::Error("Didn't set {0}", name);
    }
    return true;
}
