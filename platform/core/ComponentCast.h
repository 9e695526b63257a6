#pragma once
#include "platform/core/Component.h"

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace platform {

// dynamic_cast<T*> from a component, its answer remembered per most-derived type: for every object of one type the
// cast either fails or finds the T part at the same distance from the component part. The lookups of components by
// type run many times a frame, and a failed dynamic_cast compares type names.
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
    const auto at = [c](std::ptrdiff_t offset) {
        return offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    };
    const std::type_info* type = &typeid(*c);
    // The last few types asked about, looked at before the map: a walk over widgets meets the same few in turn.
    struct Recent {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };
    constexpr unsigned kRecent = 4;
    static thread_local Recent recent[kRecent] = {};
    static thread_local unsigned nextRecent = 0;
    for (const Recent& r : recent)
        if (r.type == type) return at(r.offset);
    static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* t = dynamic_cast<T*>(c);
        const std::ptrdiff_t offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotA;
        it = offsets.emplace(type, offset).first;
    }
    recent[nextRecent++ % kRecent] = {type, it->second};
    return at(it->second);
}

}  // namespace platform
