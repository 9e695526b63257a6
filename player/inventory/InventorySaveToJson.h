#pragma once
#include "platform/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class InventoryItemsMap;

// The cloud object "Inventory": {"items": [{"n": name, "it": [{"s": slot, "l": level}, ...]}, ...]}.
struct InventorySaveToJson {
    struct InventoryItemData {
        int32_t s = -1;
        int32_t l = -1;

        template <class V>
        void Fields(V& v) {
            v("s", s);
            v("l", l);
        }
        bool operator==(const InventoryItemData&) const = default;
    };
    struct ItemData {
        std::string n;
        std::optional<std::vector<std::optional<InventoryItemData>>> it;

        template <class V>
        void Fields(V& v) {
            v("n", n);
            v("it", it);
        }
        bool operator==(const ItemData&) const = default;
    };

    std::optional<std::vector<std::optional<ItemData>>> items;

    template <class V>
    void Fields(V& v) {
        v("items", items);
    }
    bool operator==(const InventorySaveToJson&) const = default;

    platform::Json ToJson() const;
    // None for null JSON; none, logged, for a record of wrong types or values out of range.
    static std::optional<InventorySaveToJson> FromJson(const platform::Json& json);
    // Appends the record's items to the map: names not in the catalogue are logged and skipped.
    void ApplyTo(InventoryItemsMap& itemsDictionary) const;
};
