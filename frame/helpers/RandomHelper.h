#pragma once
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <vector>

// Random choices through the shared random source.
class RandomHelper {
public:
    // An integer draw in [min, max) below chance.
    static bool RandomBool(int min, int max, float chance) {
        return static_cast<float>(platform::Random::Range(min, max)) < chance;
    }
    // A float draw in [min, max] below chance.
    static bool RandomBool(float min, float max, float chance) { return platform::Random::Range(min, max) < chance; }

    // An element at a random index; an empty list is logged and gives a default element.
    template <class List>
    static typename List::value_type GetRandom(const List& list) {
        if (list.empty()) {
            platform::Log::Error("RandomHelper.GetRandom: the list is empty");
            return typename List::value_type{};
        }
        return list[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
    }

    // A copy keeping about chance percent of the elements in their order, at least one.
    template <class List>
    static std::vector<typename List::value_type> GetRandomChance(const List& list, int chance) {
        std::vector<typename List::value_type> copy(list.begin(), list.end());
        if (list.empty()) {
            platform::Log::Error("RandomHelper.GetRandomChance: the list is empty");
            return copy;
        }
        long long removals = static_cast<long long>(copy.size()) * (100 - chance) / 100;
        for (long long i = 0; i < removals; ++i) {
            auto drawn = GetRandom(copy);
            copy.erase(std::find(copy.begin(), copy.end(), drawn));
        }
        if (copy.empty()) copy.push_back(GetRandom(list));
        return copy;
    }
};
