#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"

class IPlayerUnit;

// Grows a small 3D icon over its object while the player is nearer than showDist, and shrinks it away again.
class InGameInfoIconShower : public platform::Component {
public:
    static constexpr float SHOWN_SCALE = 0.4f;
    static constexpr float SCALE_TIME = 0.5f;
    static constexpr float CHECK_INTERVAL = 0.2f;

    platform::Template* iconPrefab = nullptr;
    float showDist = 3;
    bool autoRotateToWorldVector = false;
    platform::Vector3 worldVector{0, 0, -1};
    platform::Ref<platform::GameObject> currentIcon;

    template <class V>
    void Fields(V& v) {
        v("iconPrefab", iconPrefab);
        v("showDist", showDist);
        v("autoRotateToWorldVector", autoRotateToWorldVector);
        v("worldVector", worldVector);
    }

    // With a template: finds the player and makes the icon, scaled to nothing.
    void Awake() override;
    // With a template: starts watching the player's distance, the icon counted as hidden.
    void OnEnable() override;

private:
    platform::Routine WatchPlayer();
    void ScaleIcon(float scale);
};
