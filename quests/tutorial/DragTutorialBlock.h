#pragma once
#include "platform/core/Object.h"
#include "ui/panels/base/CanvasGroupPanel.h"

class PlayerMovement;

// The drag hint: after a short grace time it closes on the first frame the player steers.
class DragTutorialBlock : public CanvasGroupPanel {
public:
    float delayToAutoHide = 0.3f;  // seconds during which input is not watched
    float pressTime = 0.3f;
    float timeOnPress = 0;  // seconds of continuous steering

    template <class V>
    void Fields(V& v) {
        CanvasGroupPanel::Fields(v);
        v("delayToAutoHide", delayToAutoHide);
        v("pressTime", pressTime);
    }

    void Start() override;
    void Update() override;

private:
    platform::Ref<PlayerMovement> movement;
    bool watching = true;
};
