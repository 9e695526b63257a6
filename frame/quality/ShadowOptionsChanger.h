#pragma once
#include "platform/core/Component.h"

// Sets the renderer's shadow distance for as long as its object lives, then puts the earlier one back.
class ShadowOptionsChanger : public platform::Component {
public:
    float shadowDistance = 50;

    template <class V>
    void Fields(V& v) {
        v("shadowDistance", shadowDistance);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    float oldShadowDistance = 0;
};
