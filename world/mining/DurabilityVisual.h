#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <vector>

class Durability;

// Shows the remaining durability by parts that vanish one by one, the last-listed first; the parts left wobble on
// every change.
class DurabilityVisual : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> visuals;

    template <class V>
    void Fields(V& v) {
        v("visuals", visuals);
    }

    void Start() override;
    void OnDestroy() override;
    void Refresh();

private:
    platform::Ref<::Durability> durability;
    platform::Subscription subscription;
};
