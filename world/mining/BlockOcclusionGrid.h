#pragma once
#include "economy/things/Thing.h"
#include "platform/core/Math.h"

#include <vector>

// The corner occlusion of a zone's blocks: the zone's block slots laid on a grid of unit cells, so each block finds
// its neighbours at once; blocks whose neighbourhood changed are shaded again on the next Apply.
class BlockOcclusionGrid {
public:
    // Slot s = layer × points + index stands at points[index] + (0, layer + 0.5, 0).
    void Build(const std::vector<platform::Vector3>& points, int layers);
    // The slot changed (a block came or went): it and the slots around it are shaded again.
    void MarkAround(int slot);
    void MarkAll();
    bool HasPending() const { return all_ || !pending_.empty(); }
    // thingAt(slot): the block standing in a slot, or nullptr. Below the lowest layer counts as solid ground.
    template <class ThingAt>
    void Apply(const ThingAt& thingAt);

private:
    void Shade(int slot, const Thing* thing, const std::vector<char>& solid) const;
    int CellOf(const glm::ivec3& cell) const;

    std::vector<glm::ivec3> slotCell_;
    std::vector<int> cellSlot_;  // -1: no slot
    glm::ivec3 size_{0};
    std::vector<int> pending_;
    std::vector<char> isPending_;
    bool all_ = false;
};

template <class ThingAt>
void BlockOcclusionGrid::Apply(const ThingAt& thingAt) {
    if (!HasPending()) return;
    std::vector<char> solid(slotCell_.size());
    for (size_t s = 0; s < slotCell_.size(); ++s)
        solid[s] = thingAt(static_cast<int>(s)) != nullptr;
    if (all_) {
        for (size_t s = 0; s < slotCell_.size(); ++s)
            Shade(static_cast<int>(s), thingAt(static_cast<int>(s)), solid);
    } else {
        for (int s : pending_)
            Shade(s, thingAt(s), solid);
    }
    for (int s : pending_)
        isPending_[s] = 0;
    pending_.clear();
    all_ = false;
}
