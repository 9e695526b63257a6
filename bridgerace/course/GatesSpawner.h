#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform {
class Template;
class Transform;
}  // namespace platform

// Places one gate at each gate spot when the level starts, drawn by weight from the gate templates.
class GatesSpawner : public platform::Component {
public:
    struct GateOption {
        platform::Template* Gate = nullptr;
        int Weight = 50;

        template <class V>
        void Fields(V& v) {
            v("Gate", Gate);
            v("Weight", Weight);
        }
    };

    std::vector<GateOption> gates;
    std::vector<platform::Ref<platform::Transform>> transforms;

    template <class V>
    void Fields(V& v) {
        v("gates", gates);
        v("transforms", transforms);
    }

    void Awake() override;
    void Spawn(platform::Transform* spot);
    // The option for a draw r from 0 to the sum of the weights: the first whose running sum reaches r, else the
    // last; -1 without options.
    int ChooseOption(float r) const;
};
