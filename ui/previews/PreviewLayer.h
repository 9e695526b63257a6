#pragma once

namespace platform {
class GameObject;
}

// The layer of what a preview camera films.
namespace PreviewLayer {
// Puts the object and all its descendants, inactive ones too, in the layer.
void SetRecursively(platform::GameObject* object, int layer);
}  // namespace PreviewLayer
