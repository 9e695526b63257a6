#pragma once
#include "platform/core/FieldIO.h"

#include <algorithm>
#include <vector>

class EnumUtil {
public:
    // Every member of the enumeration, in ascending order of value; the members are those of its EnumNames list.
    template <class T>
    static std::vector<T> GetValues() {
        static_assert(platform::EnumNames<T>::defined, "EnumUtil::GetValues needs the enumeration's EnumNames");
        std::vector<T> values;
        for (const auto& [name, value] : platform::EnumNames<T>::values)
            values.push_back(value);
        std::stable_sort(values.begin(), values.end(), [](T a, T b) {
            using U = std::underlying_type_t<T>;
            return static_cast<U>(a) < static_cast<U>(b);
        });
        return values;
    }
};
