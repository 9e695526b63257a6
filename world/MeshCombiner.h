#pragma once
#include "platform/core/Component.h"

// Merges the meshes of its object and everything beneath it into its own mesh holder once, when it starts,
// and hides the objects they came from.
class MeshCombiner : public platform::Component {
public:
    template <class V>
    void Fields(V&) {}

    void Start() override;
};
