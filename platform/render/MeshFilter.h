#pragma once
#include "platform/core/Component.h"

#include <memory>
#include <string>

namespace platform {

class Mesh;

// Holds the mesh a MeshRenderer draws: an asset, a primitive by name ("Cube", "Sphere", "Quad", "Plane") or an
// own mesh made in code.
class MeshFilter : public Component {
public:
    Mesh* sharedMesh() const { return shared_; }
    void SetSharedMesh(Mesh* mesh) { shared_ = mesh; }
    // This filter's own copy of its mesh (an empty one when it had none), made on first use.
    Mesh* mesh();
    // Gives the filter a mesh it owns from now on.
    void SetMesh(std::unique_ptr<Mesh> mesh);

    std::string primitive;
    template <class V>
    void Fields(V& v) {
        v("mesh", shared_);
        v("primitive", primitive);
    }
    void Awake() override;

private:
    Mesh* shared_ = nullptr;
    std::unique_ptr<Mesh> own_;
};

}  // namespace platform
