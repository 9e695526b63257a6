/*
 * Watches the touch count every frame and toggles the menu object when a short three-finger touch
 * ends.
 */
#include "frame/devtools/HidenMenu.h"

#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <algorithm>

BLOCKYARD_REGISTER(HidenMenu);
BLOCKYARD_REGISTER_METHOD(HidenMenu, SwitchShow);

void HidenMenu::Start() {
    const ::GameConfig* config = Game::GameConfig();
    if (!config || !config->UseDebugPanel) gameObject()->SetActive(false);
}

void HidenMenu::SwitchShow() {
    if (platform::GameObject* menu = content.Get()) menu->SetActive(!menu->activeSelf());
}

void HidenMenu::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::F9)) SwitchShow();
    // Unscaled time keeps the tap working while game time is slowed or stopped.
    const float now = platform::Time::unscaledTime();
    const int fingers = platform::Input::touchCount();
    if (fingers == 3) treeCountTime = now;
    if (fingers != 0) return;
    // Last touch-free frame at 1.0, three fingers last seen at 1.3, release at 1.5: the larger gap
    // is 0.5, under 0.66, so the menu toggles.
    if (treeCountTime && zeroCountTime && std::max(now - *treeCountTime, now - *zeroCountTime) < TAP_SECONDS)
        SwitchShow();
    zeroCountTime = now;
    treeCountTime.reset();
}
