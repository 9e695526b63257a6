/*
 * Gathers the child mesh filters' meshes with their world matrices at start, switches their
 * objects off and gives the merged mesh to this object's own filter, which must exist or nothing
 * is touched.
 */
#include "world/MeshCombiner.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

#include <memory>
#include <vector>

using platform::MeshFilter;

BLOCKYARD_REGISTER(MeshCombiner);

void MeshCombiner::Start() {
    auto* own = GetComponent<MeshFilter>();
    if (!own) {
        platform::Log::Error("MeshCombiner on \"{}\" needs a MeshFilter on its own object", gameObject()->Name());
        return;
    }
    std::vector<platform::CombineInstance> parts;
    for (MeshFilter* filter : gameObject()->GetComponentsInChildren<MeshFilter>()) {
        parts.push_back({filter->sharedMesh(), filter->transform()->localToWorldMatrix()});
        filter->gameObject()->SetActive(false);
    }
    // Merged before it is handed over: the holder's old mesh may be its own, freed by the hand-over.
    auto merged = std::make_unique<platform::Mesh>();
    merged->CombineMeshes(parts);
    own->SetMesh(std::move(merged));
    // The loop also switches this object off when its own filter is among those gathered.
    gameObject()->SetActive(true);
}
