#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <memory>

namespace platform {
class Camera;
class GameObject;
class RenderTexture;
class Template;
class Transform;
}  // namespace platform

// A small stage of its own that films the player's figure into a texture a panel shows: a camera, a spawn root
// and the figure, made once.
class CharacterPreviewCamera : public platform::Component {
public:
    // Everything on a stage is drawn in this layer, the only one its camera sees.
    static constexpr int PREVIEW_LAYER = 12;
    static constexpr int DEPTH_BITS = 16;

    platform::Ref<platform::Camera> camera;
    platform::Template* defaultCharacterPrefab = nullptr;
    platform::Ref<platform::Transform> spawnRoot;

    template <class V>
    void Fields(V& v) {
        v("camera", camera);
        v("defaultCharacterPrefab", defaultCharacterPrefab);
        v("spawnRoot", spawnRoot);
    }

    ~CharacterPreviewCamera() override;

    // The camera's target texture.
    platform::RenderTexture* GetRenderTexture() const;
    void SetRenderTexture(platform::RenderTexture* texture);
    // Releases the stage's own texture, then makes one of width x height (RGBA8, 16-bit depth) as the target.
    void CreateAndSetRenderTexture(int width, int height);
    // Drops the stage's own texture (the camera's target too, when it is that one); one set from outside stays.
    void ReleaseRenderTexture();
    // Makes the figure under the spawn root, the first time only.
    void Initialize();
    platform::GameObject* CharacterObject() const { return characterObject.Get(); }

    void OnDestroy() override;

private:
    std::unique_ptr<platform::RenderTexture> manualCreatedRenderTexture;
    platform::Ref<platform::GameObject> characterObject;
};
