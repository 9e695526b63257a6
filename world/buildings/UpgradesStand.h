#pragma once
#include "frame/states/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"

class IPlayerUnit;
class UpgradesUIElement;

// A stand where the player buys upgrades: while the player is near it, its world button offers the upgrade panel;
// walking away closes both. The button goes for good when the level is finished.
class UpgradesStand : public platform::Component {
public:
    platform::Template* widgetPrefab = nullptr;
    platform::Vector3 widgetOffset{0, 2.6f, 0};
    float showRadius = 2.5f;  // metres, on the ground

    template <class V>
    void Fields(V& v) {
        v("widgetPrefab", widgetPrefab);
        v("widgetOffset", widgetOffset);
        v("showRadius", showRadius);
    }

    void Start() override;
    void Update() override;

    UpgradesUIElement* Widget() const { return widget.Get(); }
    bool PlayerNear() const { return playerNear; }

private:
    void OnStateChanged(::GameState state);
    bool PanelOpen() const;

    platform::Ref<UpgradesUIElement> widget;
    platform::Ref<IPlayerUnit> player;
    bool playerNear = false;
    bool finished = false;
    platform::Subscription stateChanged_;
};
