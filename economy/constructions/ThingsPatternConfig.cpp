/*
 * Answers questions about a layout by scanning its node list anew at each call, so edits to the
 * nodes count at once.
 */
#include "economy/constructions/ThingsPatternConfig.h"

#include "economy/things/ThingConfig.h"
#include "platform/core/Registration.h"

#include <algorithm>

BLOCKYARD_REGISTER(ThingsPatternConfig);

// Passing null counts the nodes that have no kind.
int ThingsPatternConfig::GetCountOfThings(const ::ThingConfig* thing) const {
    return static_cast<int>(std::count_if(Nodes.begin(), Nodes.end(), [&](const Node& n) { return n.Thing == thing; }));
}

platform::Bounds ThingsPatternConfig::CalculateBounds() const {
    // front() below needs at least one node.
    if (Nodes.empty()) return {};
    platform::Vector3 lo = Nodes.front().Position, hi = Nodes.front().Position;
    for (const Node& n : Nodes) {
        lo = glm::min(lo, n.Position);
        hi = glm::max(hi, n.Position);
    }
    return platform::Bounds((lo + hi) * 0.5f, hi - lo);
}
