#include "frame/save/ItemsCountSaveData.h"

#include "platform/core/Log.h"

int ItemsCountSaveData::CountWithin(int capacity, std::string_view holder) const {
    if (Count <= capacity) return Count;
    platform::Log::Warning("{0}: saved count {1} above the capacity {2}, cut", holder, Count, capacity);
    return capacity;
}
