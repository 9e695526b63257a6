/*
 * Declares a button that fades through its canvas group and calls a boat when pressed.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class BoatController;
namespace platform {
class CanvasGroup;
}

// The world button over a boat that puts the player on it.
class VehiclesMountButton : public platform::Component {
public:
    static constexpr float FADE_TIME = 0.5f;

    // Without it nothing fades and SetInteractable logs an error.
    platform::Ref<platform::CanvasGroup> selfGroup;
    // Not among the Fields; set through Initialize.
    platform::Ref<BoatController> boatController;

    template <class V>
    void Fields(V& v) {
        v("selfGroup", selfGroup);
    }

    void Initialize(BoatController* newBoatController);
    void OnClick();
    void SetInteractable(bool value);
    void Show();
    void Hide();
    void HideImmediatelly();
};
