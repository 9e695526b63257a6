/*
 * Converts the inventory between its cloud JSON and the in-memory map. Loading goes through
 * FromJson, which accepts or refuses the record as a whole, and then ApplyTo, which resolves names
 * against the catalogue and creates the items. ToJson writes a record back out, keeping its absent
 * parts as nulls.
 */
#include "player/inventory/InventorySaveToJson.h"

#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "platform/core/Log.h"
#include "player/AllInventoryItemsConfig.h"
#include "player/inventory/InventoryItemsMap.h"

#include <limits>
#include <memory>

namespace {

// A slot is a signed byte; a level is the base (-1) or above.
bool InRange(const InventorySaveToJson::InventoryItemData& data) {
    // Both fields may be -1. The upper limit protects the int8_t cast in ApplyTo: 127 passes,
    // while 128 would wrap to -128 and is refused. A level has no upper limit here.
    return data.s >= -1 && data.s <= std::numeric_limits<int8_t>::max() && data.l >= -1;
}

}  // namespace

platform::Json InventorySaveToJson::ToJson() const {
    platform::Json out = platform::Json::object();
    // An absent list is written as null, which keeps it distinct from an empty one, written as [].
    if (!items) {
        out["items"] = nullptr;
        return out;
    }
    platform::Json list = platform::Json::array();
    for (const auto& entry : *items) {
        if (!entry) {
            // Null entries are kept in place, so the array has as many elements as the record.
            list.push_back(nullptr);
            continue;
        }
        platform::Json data = {{"n", entry->n}};
        if (entry->it) {
            platform::Json owned = platform::Json::array();
            for (const auto& item : *entry->it) {
                if (item)
                    owned.push_back({{"s", item->s}, {"l", item->l}});
                else
                    owned.push_back(nullptr);
            }
            data["it"] = std::move(owned);
        } else {
            data["it"] = nullptr;
        }
        list.push_back(std::move(data));
    }
    out["items"] = std::move(list);
    return out;
}

std::optional<InventorySaveToJson> InventorySaveToJson::FromJson(const platform::Json& json) {
    // Null JSON means there is no record, so it is not logged as an error.
    if (json.is_null()) return std::nullopt;
    InventorySaveToJson record;
    platform::ReadContext ctx;
    ctx.file = "cloud Inventory";
    if (json.is_object()) {
        platform::FieldReader reader(json, ctx);
        record.Fields(reader);
    }
    // A value that is not an object was never given to the reader, so it needs its own test beside
    // the error count.
    if (!json.is_object() || ctx.errors != 0) {
        platform::Log::Error("Inventory: the cloud record has wrong types and is refused: {0}", json.dump());
        return std::nullopt;
    }
    // One item out of range refuses the entire record, not just that item. Null entries, lists and
    // items are allowed and passed over.
    if (record.items)
        for (const auto& entry : *record.items)
            if (entry && entry->it)
                for (const auto& item : *entry->it)
                    if (item && !InRange(*item)) {
                        platform::Log::Error(
                            "Inventory: the cloud record's slot {0} or level {1} of {2} is out of "
                            "range; the record is refused",
                            item->s, item->l, entry->n);
                        return std::nullopt;
                    }
    return record;
}

// Only appends: the map is not cleared first, so applying a record twice to the same map doubles
// its items.
void InventorySaveToJson::ApplyTo(InventoryItemsMap& itemsDictionary) const {
    if (!items) return;
    GameConfig* config = Game::GameConfig();
    // Without a configuration or catalogue, each named entry below fails its lookup, is logged and
    // skipped.
    AllInventoryItemsConfig* all = config ? config->AllInventoryConfig : nullptr;
    for (const auto& entry : *items) {
        if (!entry) continue;
        if (entry->n.empty()) {
            platform::Log::Error("LoadFromJson: Name are empty!");
            continue;
        }
        InventoryItemConfigBase* itemConfig = all ? all->GetItem(entry->n) : nullptr;
        if (!itemConfig) {
            platform::Log::Error("LoadFromJson: Item of name {0} are null!", entry->n);
            continue;
        }
        // Called before the list is checked, so a known name with a null list still gets an empty
        // entry in the map. The reference stays valid for the loop below, which adds no entries.
        auto& list = itemsDictionary.Ensure(itemConfig);
        if (!entry->it) continue;
        // The cast relies on the slot having passed InRange, which only FromJson checks; a record
        // filled in by other means must respect the same range.
        for (const auto& item : *entry->it)
            if (item) list.push_back(std::make_shared<InventoryItem>(itemConfig, int8_t(item->s), item->l));
    }
}
