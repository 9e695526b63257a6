#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "progression/RewardedController.h"

#include <initializer_list>
#include <string>

class LandscapeZoneConfig;
namespace platform {
class CanvasGroup;
}

// The base of the world widgets that offer a reward for a rewarded advertisement: the advertisement icon and the
// offer's canvas group, with the fades, faces and zone test they share.
class TicketsUIElementBase : public platform::Component {
public:
    static constexpr float FADE_TIME = 0.5f;

    platform::Ref<platform::GameObject> adsImage;
    platform::Ref<platform::CanvasGroup> mineGroup;

    template <class V>
    void Fields(V& v) {
        v("adsImage", adsImage);
        v("mineGroup", mineGroup);
    }

    void Awake() override { OnCreated(); }
    void OnDestroy() override { OnDestroyed(); }

    virtual void OnCreated() { RefreshAdIcon(); }
    virtual void OnDestroyed() {}
    virtual void RefreshAdIcon();

    // The advertisement's result: the reward only when it was watched to its end.
    virtual void OnAdsShowed(bool /*state*/) {}

    // Logs "Minegroup on gameobject {name} are null!" without a group.
    void SetInteractable(bool value);
    bool Interactable() const;

    // Remaining seconds as "MM:SS", both parts truncated toward zero.
    static std::string TimeText(float remaining);
    // Fades the group's opacity over FADE_TIME, stopping the fade running on it first.
    static platform::Tween Fade(platform::CanvasGroup* group, float to);
    // Activates the UI root's not-ready hint and plays it from "Show".
    static void ShowAdsNotReadyHint();
    // The landscape zone of the scene's player unit; none without one or without a zone tracker.
    static LandscapeZoneConfig* PlayerZone();

protected:
    // Shows the rewarded advertisement of the kind when one is ready, its result to OnAdsShowed; otherwise the
    // not-ready hint.
    void RequestRewarded(RewardedController::RewardType type);
    // Only in the given zone: fades the offer in and makes it interactable; false otherwise.
    bool ShowOffer(LandscapeZoneConfig* zone);
    // Fades the offer out; it stops taking presses once the fade completes.
    void HideOffer();
    void HideOfferImmediately();
    // The active face fades in (activated at opacity 0 first when off); the others fade out and switch off.
    static void SwitchFaces(platform::CanvasGroup* active, std::initializer_list<platform::CanvasGroup*> inactive);
    // A face at once: its text object on or off and its group at full or no opacity.
    static void SetFace(platform::Component* text, platform::CanvasGroup* group, bool use);
};
