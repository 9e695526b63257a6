#pragma once
#include "platform/core/Object.h"

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <vector>

namespace platform {

// dynamic_cast<T*> from an engine object, its answer remembered per most-derived type as ComponentCast does; for
// lists walked many times a frame (the level's units), whose few types a short list holds.
template <class T>
T* ObjectCast(Object* o) {
    if (!o) return nullptr;
    constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };
    static thread_local std::vector<Known> known;
    const std::type_info* type = &typeid(*o);
    for (const Known& k : known)
        if (k.type == type)
            return k.offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(o) + k.offset);
    T* t = dynamic_cast<T*>(o);
    known.push_back({type, t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(o) : kNotA});
    return t;
}

}  // namespace platform
