#pragma once
#include "platform/core/Log.h"

#include <cstdint>
#include <utility>

class ArrayExtensions {
public:
    // Exchanges two elements of an array or list; an index outside it is logged and nothing moves.
    template <class List>
    static void SwapValues(List& list, int64_t first, int64_t second) {
        int64_t size = static_cast<int64_t>(list.size());
        if (first < 0 || second < 0 || first >= size || second >= size) {
            platform::Log::Error("ArrayExtensions.SwapValues: index {0} or {1} is outside the {2} elements", first,
                                 second, size);
            return;
        }
        using std::swap;
        swap(list[static_cast<size_t>(first)], list[static_cast<size_t>(second)]);
    }
};
