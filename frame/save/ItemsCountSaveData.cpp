/*
 * Turns live counts into records and back, limiting them to 16 bits when storing and to the
 * holder's capacity when restoring.
 */
#include "frame/save/ItemsCountSaveData.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstdint>

int ItemsCountSaveData::CountWithin(int capacity, std::string_view holder) const {
    if (Count <= capacity) return Count;
    platform::Log::Warning("{0}: saved count {1} above the capacity {2}, cut", holder, Count, capacity);
    return capacity;
}

std::shared_ptr<ItemsCountSaveData> ItemsCountSaveData::OfCount(size_t count) {
    auto record = std::make_shared<ItemsCountSaveData>();
    // Without the limit the cast would wrap, and 65536 things would be saved as 0.
    record->Count = static_cast<uint16_t>(std::min<size_t>(count, UINT16_MAX));
    return record;
}

void ItemsCountSaveData::Store(Section& section, const std::string& name, size_t count) {
    if (section) section->Set(name, OfCount(count));
}

std::optional<int> ItemsCountSaveData::Restore(const Section& section, const std::string& name, int capacity,
                                               std::string_view holder) {
    // An unheld section and an unknown name both give no record, which keeps nullopt distinct from
    // a saved count of 0.
    std::shared_ptr<ItemsCountSaveData> record = section ? section->Find(name) : nullptr;
    if (!record) return std::nullopt;
    return record->CountWithin(capacity, holder);
}
