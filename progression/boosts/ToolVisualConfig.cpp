/*
 * Finds a look's materials by linear search. The result points into toolsInfo, so it holds only
 * while that list is unchanged.
 */
#include "progression/boosts/ToolVisualConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(ToolVisualConfig);

const std::vector<platform::Material*>* ToolVisualConfig::GetToolMaterials(ToolVisualType type) const {
    for (const ToolVisualInfo& info : toolsInfo)
        if (info.VisualType == type) return &info.Materials;
    return nullptr;
}
