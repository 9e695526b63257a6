#include "world/mining/DurabilityVisual.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/tween/Tweens.h"
#include "world/mining/Durability.h"

BLOCKYARD_REGISTER(DurabilityVisual);

using platform::Vector3;

void DurabilityVisual::Start() {
    durability = GetComponent<::Durability>();
    if (!durability) return;
    subscription = durability->OnChangeHealth().Subscribe([this](const HealthChangeEvent& event) {
        if (event.HealthChange != 0) Refresh();
    });
    Refresh();
}

void DurabilityVisual::OnDestroy() {
    subscription.Reset();
}

void DurabilityVisual::Refresh() {
    if (!durability || visuals.empty()) return;
    const float n = static_cast<float>(visuals.size());
    const float share = durability->Share();
    for (size_t i = 0; i < visuals.size(); ++i) {
        platform::GameObject* part = visuals[i].Get();
        if (!part) continue;
        const bool show = share - static_cast<float>(i) / n > 0.01f;
        platform::Transform* t = part->transform();
        if (show) {
            // A shrink cut short ends by hiding the part, so it is shown again after.
            platform::Tweens::Kill(t, true);
            if (!part->activeSelf()) part->SetActive(true);
            t->SetLocalScale(Vector3(1));
            platform::Tweens::PunchScale(t, Vector3(0.2f, 0, 0.2f), 1, 4, 1);
        } else if (part->activeSelf()) {
            platform::Tweens::Kill(t, true);
            t->SetLocalScale(Vector3(1));
            platform::Tweens::ScaleTo(t, Vector3(0), 0.3f).OnComplete([ref = visuals[i]] {
                if (auto* gone = ref.Get()) gone->SetActive(false);
            });
        }
    }
}
