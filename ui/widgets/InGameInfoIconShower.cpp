/*
 * Watches the distance to the player in a routine and scales an icon up or down when the player
 * crosses showDist. Awake creates the icon at scale 0, and OnEnable starts the routine that drives
 * ScaleIcon. Without a template neither does anything.
 */
#include "ui/widgets/InGameInfoIconShower.h"

#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "ui/widgets/IPlayerUnit.h"

BLOCKYARD_REGISTER(InGameInfoIconShower);

using namespace platform;

void InGameInfoIconShower::Awake() {
    if (!iconPrefab) return;
    currentIcon = Instantiate(iconPrefab, transform());
    if (currentIcon) currentIcon->transform()->SetLocalScale(Vector3(0));
}

void InGameInfoIconShower::OnEnable() {
    if (!iconPrefab) return;
    StartRoutine(WatchPlayer());
}

void InGameInfoIconShower::ScaleIcon(float scale) {
    if (!currentIcon) return;
    Transform* icon = currentIcon->transform();
    // A scaling still under way is stopped first, so growing and shrinking do not fight over the
    // same transform when the player turns back quickly.
    Tweens::Kill(icon);
    Tweens::ScaleTo(icon, scale, SCALE_TIME);
}

Routine InGameInfoIconShower::WatchPlayer() {
    bool shown = false;
    for (;;) {
        // Asked each time: the player may awake after this.
        IPlayerUnit* user = InGameContext::Find<IPlayerUnit>();
        // The comparison is strict: with showDist 3, a player at exactly 3 is not near.
        bool near = user && glm::distance(transform()->position(), user->GetTransform()->position()) < showDist;
        if (near) {
            // Scaling starts only on a change of state; otherwise each pass would restart the
            // tween.
            if (!shown) ScaleIcon(SHOWN_SCALE);
            shown = true;
            if (autoRotateToWorldVector) {
                if (currentIcon) currentIcon->transform()->SetForward(worldVector);
                // A rotating icon needs its direction set every frame, so this path skips the 0.2
                // second wait used otherwise.
                co_await EndOfFrame{};
                continue;
            }
        } else if (shown) {
            ScaleIcon(0);
            shown = false;
        }
        co_await Seconds{CHECK_INTERVAL};
    }
}
