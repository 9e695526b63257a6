#pragma once
#include "ui/widgets/TicketsUIElementBase.h"

class IAdvertisementBonus;
class LandscapeZoneConfig;
namespace platform {
class Text;
}

// The offer of a factory's advertisement bonus, kept over the factory: a plus face while it is offered and a timer
// face while the bonus runs. Shown only while the player is in the widget's landscape zone.
class FactoryUpgradeUIElement : public TicketsUIElementBase {
public:
    enum class ShowState { ShowPlus = 0, ShowTimer = 1 };

    platform::Ref<platform::Text> plusText;
    platform::Ref<platform::Text> timerText;
    platform::Ref<platform::CanvasGroup> plusGroup;
    platform::Ref<platform::CanvasGroup> timerGroup;

    template <class V>
    void Fields(V& v) {
        TicketsUIElementBase::Fields(v);
        v("plusText", plusText);
        v("timerText", timerText);
        v("plusGroup", plusGroup);
        v("timerGroup", timerGroup);
    }

    void Initialize(IAdvertisementBonus* module, LandscapeZoneConfig* zone);
    void SetTextStatus(bool usePlus, bool useTimer);
    void SetCurrentState(ShowState state);
    void ShowDelay(float seconds);
    void ProceedAfterTimer() { SetCurrentState(ShowState::ShowPlus); }
    void UpdateTimer(float remaining);

    void Show();
    void Hide() { HideOffer(); }
    void HideImmediatelly() { HideOfferImmediately(); }
    // Fades every face out and switches the widget off at once.
    void HideAll();

    // The button: the factory advertisement when one is ready, else the not-ready hint.
    void OnPressReward();
    void OnAdsShowed(bool state) override;

    ShowState CurrentState() const { return currentState; }
    LandscapeZoneConfig* MyZone() const { return myZone; }

private:
    IAdvertisementBonus* advertisementModule = nullptr;
    LandscapeZoneConfig* myZone = nullptr;
    ShowState currentState = ShowState::ShowPlus;
};
