#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class BridgeMainCamera;

// Pushes the scene's fog out by the height of the player's stack, so a tall stack stays in clear view.
class BridgeFogController : public platform::Component {
public:
    float heightScale = 1;

    template <class V>
    void Fields(V& v) {
        v("heightScale", heightScale);
    }

    void Start() override;
    void LateUpdate() override;

private:
    platform::Ref<BridgeMainCamera> bridgeMainCamera;
    float startDistance = 0;
    float endDistnance = 0;
    float lastHeight = 0;
};
