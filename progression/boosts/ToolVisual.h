#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "progression/boosts/ToolVisualType.h"

class ToolVisualConfig;
namespace platform {
class Renderer;
}

// One tool model: swaps its renderer's materials to the set of a look.
class ToolVisual : public platform::Component {
public:
    ToolVisualType visualType = ToolVisualType::Wooden;
    platform::Ref<platform::Renderer> selfRenderer;
    ToolVisualConfig* toolVisualConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        v("visualType", visualType);
        v("selfRenderer", selfRenderer);
        v("toolVisualConfig", toolVisualConfig);
    }

    void Awake() override;
    // A look without materials is logged and still counts as applied.
    void ChangeVisualType(ToolVisualType newType);
};
