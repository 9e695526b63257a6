#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

class SettingsBlock;

// The settings window: fades in and out on real time; the HUD settings button moves to its anchor when it opens.
class SettingsPanel : public platform::Component {
public:
    platform::Ref<SettingsBlock> settingsBlock;
    bool isActive = false;
    platform::Ref<platform::CanvasGroup> selfGroup;
    float fadeTime = 0.3f;
    platform::Ref<platform::Transform> settingsButtonTransform;
    platform::Ref<platform::Transform> originSettingsButtonTransform;
    platform::Ref<platform::GameObject> gdrpButton;

    template <class V>
    void Fields(V& v) {
        v("settingsBlock", settingsBlock);
        v("isActive", isActive);
        v("selfGroup", selfGroup);
        v("fadeTime", fadeTime);
        v("settingsButtonTransform", settingsButtonTransform);
        v("originSettingsButtonTransform", originSettingsButtonTransform);
        v("gdrpButton", gdrpButton);
    }

    bool IsActive() const { return isActive; }
    void Initialize() {}
    // Opens the window: fades it in over fadeTime.
    void Activate();
    // Closes the window: stops input at once, fades out, then deactivates.
    void Hide();
    // Closes the window at once.
    void Deactivate();
    void OpenPrivacyPolicy();
    void OnClickRevokeGdprConsent();

    // While open, the window holds the screen: no offer's popup opens over it.
    void OnEnable() override;
    void OnDisable() override;
};
