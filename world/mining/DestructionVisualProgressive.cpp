#include "world/mining/DestructionVisualProgressive.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/tween/Tweens.h"
#include "world/mining/Durability.h"

BLOCKYARD_REGISTER(DestructionVisualProgressive);

using platform::Vector3;

void DestructionVisualProgressive::Start() {
    durability = GetComponent<::Durability>();
    if (!durability) return;
    subscription = durability->OnChangeHealth().Subscribe([this](const HealthChangeEvent& event) {
        if (event.HealthChange != 0) Refresh();
    });
    Refresh();
}

void DestructionVisualProgressive::OnDestroy() {
    subscription.Reset();
}

int DestructionVisualProgressive::ShownIndex(float share) const {
    const int count = static_cast<int>(visuals.size());
    for (int i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        if (share <= visuals[i].DurabilityFactor && (last || visuals[i + 1].DurabilityFactor < share)) return i;
    }
    return -1;
}

void DestructionVisualProgressive::Refresh() {
    if (!durability) return;
    const int shown = ShownIndex(durability->Share());
    for (int i = 0; i < static_cast<int>(visuals.size()); ++i) {
        platform::GameObject* model = visuals[i].Visual.Get();
        if (!model) continue;
        model->SetActive(i == shown);
        if (i != shown || !punchOnChange) continue;
        platform::Transform* t = model->transform();
        platform::Tweens::Kill(t, true);
        t->SetLocalScale(Vector3(1));
        platform::Tweens::PunchScale(t, Vector3(0.1f), 1, 4, 1);
    }
}
