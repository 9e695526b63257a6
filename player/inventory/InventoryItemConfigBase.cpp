/*
 * Builds the item's display name by looking up its localisation keys and joining the texts with
 * spaces. A non-empty keys list takes precedence; firstKey and secondKey are read only when that
 * list is empty.
 */
#include "player/inventory/InventoryItemConfigBase.h"

#include "frame/kit/Tovik.h"
#include "platform/core/Registration.h"

#include <algorithm>

BLOCKYARD_REGISTER(InventoryItemConfigBase);

std::string InventoryItemConfigBase::LocalizedText() const {
    if (!keys.empty()) {
        // Works on a copy, because the reordering below overwrites words and this const method
        // must leave keys as loaded.
        std::vector<std::string> words = keys;
        if (words.size() >= 2) {
            std::string second = Tovik::getLocalizedString(words[1]);
            if (second.find('#') != std::string::npos) {
                second.erase(std::remove(second.begin(), second.end(), '#'), second.end());
                words[1] = words[0];
                words[0] = second;
            }
        }
        std::string text = Tovik::getLocalizedString(words[0]);
        for (size_t i = 1; i < words.size(); ++i)
            text += " " + Tovik::getLocalizedString(words[i]);
        return text;
    }
    // On this path the order is fixed, and an empty secondKey adds neither a word nor a trailing
    // space.
    std::string text = Tovik::getLocalizedString(firstKey);
    if (!secondKey.empty()) text += " " + Tovik::getLocalizedString(secondKey);
    return text;
}
