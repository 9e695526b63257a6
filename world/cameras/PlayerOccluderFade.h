#pragma once
#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <vector>

class UserUnit;
namespace platform {
class Renderer;
}

// Keeps the player in view: whatever stands between the main camera and the player (a tree's crown and trunk, a
// house, the carried pile) fades to see-through, and comes back once it no longer hides him. The renderers under one
// parent go together (the cubes of a crown, the things of a pile). He is hidden when the sight lines to most of his
// height are crossed, by one group or by several (a crown over his head, a trunk before his legs); then every group
// that crosses one fades. What lies below his feet (the ground) and what spans a whole scene never do.
class PlayerOccluderFade : public platform::Component {
public:
    float fadedAlpha = 0.3f;    // opacity of a hiding renderer
    float fadeSeconds = 0.25f;  // from opaque to faded and back

    template <class V>
    void Fields(V& v) {
        v("fadedAlpha", fadedAlpha);
        v("fadeSeconds", fadeSeconds);
    }

    // Heights on the player the camera looks at, above his feet.
    static constexpr float SIGHT_HEIGHTS[] = {0.5f, 1.1f, 1.7f};
    // Sight lines that must be crossed to hide the player.
    static constexpr int HIDING_LINES = 2;
    // Groups wider than this (scenery laid out under one parent) are not faded.
    static constexpr float LARGEST_GROUP = 12;

    void LateUpdate() override;
    void OnDisable() override;

    // The sight lines from the eye to the player that a group of this box crosses, one bit a height.
    static unsigned CrossedLines(const platform::Bounds& box, const platform::Vector3& eye,
                                 const platform::Vector3& feet);
    bool IsFaded(const platform::Renderer* renderer) const;

private:
    // The player's own body: his renderers but those of the pile he carries.
    bool IsBody(const platform::Renderer& renderer) const;
    UserUnit* Player();

    platform::Ref<UserUnit> player;
    std::vector<platform::Ref<platform::Renderer>> faded;
};
