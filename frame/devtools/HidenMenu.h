#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <optional>

namespace platform {
class GameObject;
}

// An invisible watcher that shows or hides the developer menu on a brief three-finger tap (on a desktop also on
// F9). Only where GameConfig.UseDebugPanel allows it; otherwise it switches itself off.
class HidenMenu : public platform::Component {
public:
    static constexpr float TAP_SECONDS = 0.66f;

    platform::Ref<platform::GameObject> content;

    template <class V>
    void Fields(V& v) {
        v("content", content);
    }

    void Start() override;
    void Update() override;
    void SwitchShow();

private:
    std::optional<float> zeroCountTime;
    std::optional<float> treeCountTime;
};
