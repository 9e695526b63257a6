#pragma once
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "progression/boosts/ToolVisualType.h"

#include <string>
#include <vector>

// One look of a tool: its materials in the renderer's slot order.
struct ToolVisualInfo {
    std::string name;
    ToolVisualType VisualType = ToolVisualType::Wooden;
    std::vector<platform::Material*> Materials;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("VisualType", VisualType);
        v("Materials", Materials);
    }
};

// The material sets of one tool model, per look.
class ToolVisualConfig : public platform::DataAsset {
public:
    std::vector<ToolVisualInfo> toolsInfo;

    template <class V>
    void Fields(V& v) {
        v("toolsInfo", toolsInfo);
    }

    // The materials of the first entry of the look; null when there is none.
    const std::vector<platform::Material*>* GetToolMaterials(ToolVisualType type) const;
};
