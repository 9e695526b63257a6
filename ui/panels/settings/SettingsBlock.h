#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

class GameSettings;
class SoundEventConfig;

// The settings window's three sliding toggles: music, sound effects and vibration.
class SettingsBlock : public platform::Component {
public:
    // One toggle: its sliding knob, the knob's two anchors, the on and off icons and the knob's button.
    struct Toggle {
        platform::Ref<platform::Transform> buttonTransform;
        platform::Ref<platform::Transform> onTransform;
        platform::Ref<platform::Transform> offTransform;
        platform::Ref<platform::GameObject> activeIcon;
        platform::Ref<platform::GameObject> inactiveIcon;
        platform::Ref<platform::Button> button;
    };
    Toggle music, sfx, vibro;
    float transitionTime = 0.5f;
    SoundEventConfig* onConfig = nullptr;
    SoundEventConfig* offConfig = nullptr;
    platform::Color activeColor = platform::Color(0.25f, 0.75f, 0.3f, 1);
    platform::Color disabledColor = platform::Color(0.6f, 0.6f, 0.6f, 1);

    template <class V>
    void Fields(V& v) {
        v("musicButtonTransform", music.buttonTransform);
        v("musicOnTransform", music.onTransform);
        v("musicOffTransform", music.offTransform);
        v("activeMusicIcon", music.activeIcon);
        v("inactiveMusicIcon", music.inactiveIcon);
        v("musicButton", music.button);
        v("sfxButtonTransform", sfx.buttonTransform);
        v("sfxOnTransform", sfx.onTransform);
        v("sfxOffTransform", sfx.offTransform);
        v("activeSfxIcon", sfx.activeIcon);
        v("inactiveSfxcon", sfx.inactiveIcon);
        v("sfxButton", sfx.button);
        v("vibroButtonTransform", vibro.buttonTransform);
        v("vibroOnTransform", vibro.onTransform);
        v("vibroOffTransform", vibro.offTransform);
        v("activeVibroIcon", vibro.activeIcon);
        v("inactiveVibroIcon", vibro.inactiveIcon);
        v("vibroButton", vibro.button);
        v("transitionTime", transitionTime);
        v("onConfig", onConfig);
        v("offConfig", offConfig);
        v("activeColor", activeColor);
        v("disabledColor", disabledColor);
    }

    bool IsMusicActive() const;
    bool IsSFXActive() const;
    bool IsVibroActive() const;

    void Initialize() {}
    // Places the knobs, colours and icons by the switches at once (the window opens).
    void Activate();
    void Deactivate() {}
    // Invert their switch, play the on or off sound and slide the knob over transitionTime real seconds.
    void ChangeMusicState();
    void ChangeSFXState();
    void ChangeVibrationState();

private:
    void Place(Toggle& toggle, bool on);
    void Slide(Toggle& toggle, bool on);
    static void SetIcons(const Toggle& toggle, bool on);
    static GameSettings* Settings();
};
