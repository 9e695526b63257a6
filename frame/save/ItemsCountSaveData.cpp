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
    record->Count = static_cast<uint16_t>(std::min<size_t>(count, UINT16_MAX));
    return record;
}
