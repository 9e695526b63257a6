#pragma once
#include <utility>

namespace platform {

// Names for an enumeration's values in authored data: specialise with
//   static constexpr bool defined = true; static inline const std::pair<const char*, E> values[] = {...};
template <class E>
struct EnumNames {
    static constexpr bool defined = false;
};

}  // namespace platform
