#pragma once
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "ui/panels/base/CanvasGroupPanel.h"

class MountsSelectBlock;

// The HUD button of the riding animals: hidden until the player owns one, then it opens and closes the
// selection block.
class MountsButtonController : public CanvasGroupPanel {
public:
    platform::Ref<MountsSelectBlock> mountsSelectPanel;

    template <class V>
    void Fields(V& v) {
        CanvasGroupPanel::Fields(v);
        v("mountsSelectPanel", mountsSelectPanel);
    }

    void Start() override;
    void Click();

private:
    platform::Subscription animalChanged_;
};
