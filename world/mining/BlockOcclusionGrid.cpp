#include "world/mining/BlockOcclusionGrid.h"

#include "economy/things/ThingOcclusion.h"

#include <cmath>

void BlockOcclusionGrid::Build(const std::vector<platform::Vector3>& points, int layers) {
    slotCell_.clear();
    cellSlot_.clear();
    pending_.clear();
    all_ = false;
    if (points.empty() || layers <= 0) return;
    platform::Vector3 lo = points[0];
    for (const platform::Vector3& p : points)
        lo = glm::min(lo, p);
    glm::ivec3 hi(0);
    slotCell_.resize(points.size() * layers);
    for (int layer = 0; layer < layers; ++layer)
        for (size_t i = 0; i < points.size(); ++i) {
            const platform::Vector3 d = points[i] - lo;
            const glm::ivec3 cell(static_cast<int>(std::lround(d.x)), layer, static_cast<int>(std::lround(d.z)));
            slotCell_[layer * points.size() + i] = cell;
            hi = glm::max(hi, cell);
        }
    size_ = hi + glm::ivec3(1);
    isPending_.assign(slotCell_.size(), 0);
    cellSlot_.assign(static_cast<size_t>(size_.x) * size_.y * size_.z, -1);
    for (size_t s = 0; s < slotCell_.size(); ++s)
        cellSlot_[CellOf(slotCell_[s])] = static_cast<int>(s);
}

int BlockOcclusionGrid::CellOf(const glm::ivec3& c) const {
    if (c.x < 0 || c.y < 0 || c.z < 0 || c.x >= size_.x || c.y >= size_.y || c.z >= size_.z) return -1;
    return (c.y * size_.z + c.z) * size_.x + c.x;
}

void BlockOcclusionGrid::MarkAll() {
    all_ = true;
    for (int s : pending_)
        isPending_[s] = 0;
    pending_.clear();
}

void BlockOcclusionGrid::MarkAround(int slot) {
    if (all_ || slot < 0 || slot >= static_cast<int>(slotCell_.size())) return;
    const glm::ivec3 c = slotCell_[slot];
    for (int dy = -1; dy <= 1; ++dy)
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                const int cell = CellOf(c + glm::ivec3(dx, dy, dz));
                if (cell < 0 || cellSlot_[cell] < 0 || isPending_[cellSlot_[cell]]) continue;
                isPending_[cellSlot_[cell]] = 1;
                pending_.push_back(cellSlot_[cell]);
            }
}

void BlockOcclusionGrid::Shade(int slot, const Thing* thing, const std::vector<char>& solid) const {
    if (!thing) return;
    const glm::ivec3 c = slotCell_[slot];
    ThingOcclusion::Set(thing, [&](int dx, int dy, int dz) {
        const glm::ivec3 at = c + glm::ivec3(dx, dy, dz);
        if (at.y < 0) return true;  // the ground
        const int cell = CellOf(at);
        return cell >= 0 && cellSlot_[cell] >= 0 && solid[cellSlot_[cell]];
    });
}
