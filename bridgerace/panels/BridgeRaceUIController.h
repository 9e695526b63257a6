/*
 * Adds the race's own panel references to the base UI controller, has them visited by name through
 * Fields, and hands two of them out as raw pointers that are null when unset.
 */
#pragma once
#include "bridgerace/panels/BridgeDeathCommentPanel.h"
#include "bridgerace/panels/BridgeRaceRestartPanel.h"
#include "platform/core/Object.h"
#include "ui/panels/GameUIController.h"

class BridgeDeathCommentPanel;
class BridgeRaceRestartPanel;
namespace platform {
class GameObject;
}

// The UI root of a race: the level-end panel, the restart and death-comment panels and the tap-to-start hint.
class BridgeRaceUIController : public GameUIController {
public:
    platform::Ref<BridgeRaceRestartPanel> restartPanel;
    // The leading :: is needed because the accessor below has the class's name and hides it inside
    // this scope.
    platform::Ref<::BridgeDeathCommentPanel> bridgeDeathCommentPanel;
    platform::Ref<platform::GameObject> tapToStartPanel;

    template <class V>
    void Fields(V& v) {
        // Without this call the base controller's own fields would not be visited.
        GameUIController::Fields(v);
        v("restartPanel", restartPanel);
        v("bridgeDeathCommentPanel", bridgeDeathCommentPanel);
        v("tapToStartPanel", tapToStartPanel);
    }

    BridgeRaceRestartPanel* RestartPanel() const { return restartPanel.Get(); }
    ::BridgeDeathCommentPanel* BridgeDeathCommentPanel() const { return bridgeDeathCommentPanel.Get(); }

    void Awake() override;
    void OnChangeInGameState(::GameState state) override;
};
