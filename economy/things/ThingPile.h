#pragma once
#include "economy/things/Thing.h"
#include "platform/core/Math.h"

#include <optional>
#include <vector>

class ThingConfig;
class ThingsPositionManager;
namespace platform {
class Transform;
}

// Things stacked in slots under a root, bottom to top: columns along x fill outward from the centre, rows along z,
// layers upwards. A new thing flies to the slot of its index (or is put there when no flights run); the top one
// is taken first.
class ThingPile {
public:
    // The pose a thing ends in, and how it gets there.
    struct Landing {
        platform::Vector3 scale{1, 1, 1};
        bool punchOnEnd = true;
        std::optional<float> flyTime;
    };
    struct Layout {
        float offset = 0.1f;
        int columns = 1;
        int rows = 1;
        Landing landing;
    };

    static platform::Vector3 SlotPosition(int index, const Layout& layout);
    // Flies the thing to the local position under root; without flights it is put there at once.
    static void Land(const ThingPtr& thing, platform::Transform* root, const platform::Vector3& localPosition,
                     ThingsPositionManager* flights, const Landing& landing);

    // Puts the thing on top; the capacity is the caller's test.
    void Push(const ThingPtr& thing, platform::Transform* root, ThingsPositionManager* flights, const Layout& layout);
    // The top thing, or none from an empty pile.
    ThingPtr TakeTop();

    const std::vector<ThingPtr>& Things() const { return things; }
    int Count() const { return static_cast<int>(things.size()); }
    bool Empty() const { return things.empty(); }
    // For a pile of one kind: all of it for that kind or for no kind asked, nothing for another.
    int CountOf(const ThingConfig* asked, const ThingConfig* pileKind) const;

private:
    std::vector<ThingPtr> things;
};
