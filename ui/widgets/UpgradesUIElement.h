#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameUIController;
namespace platform {
class CanvasGroup;
}

// The world button over an upgrade stand that opens the upgrade panel.
class UpgradesUIElement : public platform::Component {
public:
    platform::Ref<platform::CanvasGroup> selfGroup;

    template <class V>
    void Fields(V& v) {
        v("selfGroup", selfGroup);
    }

    // Switches on and fades in.
    void Show();
    // Fades out, then Deactivate.
    void Hide();
    // Off at once, at opacity 0.
    void Deactivate();
    // The button: opens the upgrade panel and hides itself.
    void OnPressShowUpgrades();

private:
    platform::Ref<GameUIController> uiController;
};
