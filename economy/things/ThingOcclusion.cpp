/*
 * Writes a packed corner occlusion value onto the mesh renderer of a thing's current visual,
 * packing a solid description first when given one.
 */
#include "economy/things/ThingOcclusion.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace {

platform::MeshRenderer* RendererOf(const Thing* thing) {
    platform::GameObject* visual = thing ? thing->CurrentVisualObject() : nullptr;
    // A null thing, a missing visual or a visual without a mesh renderer ends in null, and both
    // setters then do nothing.
    return visual ? visual->GetComponentInChildren<platform::MeshRenderer>() : nullptr;
}

}  // namespace

void ThingOcclusion::Set(const Thing* thing, const platform::Vector4& packed) {
    if (platform::MeshRenderer* renderer = RendererOf(thing)) renderer->cornerOcclusion = packed;
}

void ThingOcclusion::Set(const Thing* thing, const platform::CubeOcclusion::Solid& solid) {
    if (platform::MeshRenderer* renderer = RendererOf(thing))
        renderer->cornerOcclusion = platform::CubeOcclusion::Pack(solid);
}
