#pragma once
#include <algorithm>
#include <utility>
#include <vector>

class ThingConfig;

// A table keyed by kind of thing that keeps its kinds in the order they were first added, so counters and saves
// walk kinds in a fixed order. Tables of a pattern hold a handful of kinds: lookups are linear.
template <class T>
class ThingTable {
public:
    using Entry = std::pair<ThingConfig*, T>;

    T* Find(const ThingConfig* kind) {
        auto it = Position(kind);
        return it == entries.end() ? nullptr : &it->second;
    }
    const T* Find(const ThingConfig* kind) const { return const_cast<ThingTable*>(this)->Find(kind); }
    bool Contains(const ThingConfig* kind) const { return Find(kind) != nullptr; }
    // The entry of the kind, appended with a default value when missing.
    T& operator[](ThingConfig* kind) {
        if (T* found = Find(kind)) return *found;
        entries.emplace_back(kind, T{});
        return entries.back().second;
    }
    void Erase(const ThingConfig* kind) {
        auto it = Position(kind);
        if (it != entries.end()) entries.erase(it);
    }
    void Clear() { entries.clear(); }
    bool Empty() const { return entries.empty(); }
    size_t Size() const { return entries.size(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    typename std::vector<Entry>::iterator Position(const ThingConfig* kind) {
        return std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == kind; });
    }
    std::vector<Entry> entries;
};
