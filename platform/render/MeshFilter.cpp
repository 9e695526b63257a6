/*
 * Picks the mesh to draw: shared_ is the one in use and may belong to others, while own_ holds a
 * private one.
 */
#include "platform/render/MeshFilter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/render/Mesh.h"

namespace platform {

BLOCKYARD_REGISTER(MeshFilter);

void MeshFilter::Awake() {
    if (shared_ || primitive.empty()) return;
    shared_ = PrimitiveMeshes::ByName(primitive);
    if (!shared_) Log::Error("MeshFilter on \"{}\": unknown primitive \"{}\"", gameObject()->Name(), primitive);
}

Mesh* MeshFilter::mesh() {
    // The private mesh counts only while shared_ still points at it; after SetSharedMesh a fresh
    // clone replaces it.
    if (own_ && shared_ == own_.get()) return shared_;
    own_ = shared_ ? shared_->Clone() : std::make_unique<Mesh>();
    shared_ = own_.get();
    return shared_;
}

void MeshFilter::SetMesh(std::unique_ptr<Mesh> mesh) {
    own_ = std::move(mesh);
    shared_ = own_.get();
}

}  // namespace platform
