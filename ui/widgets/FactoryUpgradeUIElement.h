#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <string>

class IAdvertisementBonus;
class LandscapeZoneConfig;
namespace platform {
class Text;
}

// The offer of a factory's advertisement bonus, kept over the factory. Shown while the player is in the offer
// area; hidden for good once the bonus is on.
class FactoryUpgradeUIElement : public platform::Component {
public:
    platform::Ref<platform::GameObject> content;
    platform::Ref<platform::Text> delayText;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("delayText", delayText);
    }

    void Initialize(IAdvertisementBonus* module, LandscapeZoneConfig* landscapeZone);
    // Shown only while the player is in the element's landscape zone.
    void Show();
    void Hide();
    void HideImmediatelly();
    // Hides the offer for the rest of the scene.
    void HideAll();
    void ShowDelay(float value);
    // The button: shows the factory advertisement when one is ready, else the not-ready hint.
    void OnPress();
    // The rewarded advertisement of the offer was watched to its end.
    void OnRewardedWatched();

    bool IsShown() const { return shown && !hiddenForGood; }
    bool HiddenForGood() const { return hiddenForGood; }
    LandscapeZoneConfig* LandscapeZone() const { return landscapeZone; }

private:
    void Apply();
    static LandscapeZoneConfig* PlayerZone();

    IAdvertisementBonus* module = nullptr;
    LandscapeZoneConfig* landscapeZone = nullptr;
    bool shown = false;
    bool hiddenForGood = false;
};
