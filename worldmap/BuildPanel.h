#pragma once
#include "ui/panels/base/PanelHider.h"

namespace platform {
class Animator;
}

// The world map's panel with the button that goes on to the next level.
class BuildPanel : public PanelHider {
public:
    platform::Ref<platform::Animator> showBuildButtonAnimator;

    template <class V>
    void Fields(V& v) {
        PanelHider::Fields(v);
        v("showBuildButtonAnimator", showBuildButtonAnimator);
    }

    // When the map is the player's current level it is completed first; then the level at the player's index loads.
    void LoadNextLevel();
    void ShowBuildButton();
};
