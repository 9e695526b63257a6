#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <vector>

class Durability;

// Shows the remaining durability by models that replace each other: each model stands for the shares from its
// factor down to the next one's.
class DestructionVisualProgressive : public platform::Component {
public:
    struct VisualOptions {
        platform::Ref<platform::GameObject> Visual;
        float DurabilityFactor = 1;

        template <class V>
        void Fields(V& v) {
            v("Visual", Visual);
            v("DurabilityFactor", DurabilityFactor);
        }
    };

    // In descending factor.
    std::vector<VisualOptions> visuals;
    bool punchOnChange = false;

    template <class V>
    void Fields(V& v) {
        v("visuals", visuals);
        v("punchOnChange", punchOnChange);
    }

    void Start() override;
    void OnDestroy() override;
    void Refresh();
    // The entry shown at a remaining share; -1 when none is.
    int ShownIndex(float share) const;

private:
    platform::Ref<::Durability> durability;
    platform::Subscription subscription;
};
