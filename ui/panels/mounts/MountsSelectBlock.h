#pragma once
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "ui/panels/base/CanvasGroupPanel.h"

#include <vector>

class Joystick;
class MountSelectButton;

// The block of mount buttons: it closes as soon as the player steers, and after every change of the mount.
class MountsSelectBlock : public CanvasGroupPanel {
public:
    static constexpr float STEER_SQUARED = 0.06f;

    std::vector<platform::Ref<MountSelectButton>> mountButtons;

    template <class V>
    void Fields(V& v) {
        CanvasGroupPanel::Fields(v);
        v("mountButtons", mountButtons);
    }

    bool IsActive() const { return isActive; }

    void Start() override;
    void Update() override;
    void Show() override;
    void Hide() override;
    void Deactivate() override;
    void Refresh();

private:
    bool isActive = false;
    platform::Ref<Joystick> joystick;
    platform::Subscription animalChanged_;
};
