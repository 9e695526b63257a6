#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Camera;
class GameObject;
class RawImage;
class RenderTexture;
class Template;
class Transform;
}  // namespace platform

class RotatableCharacter;

// Where items of one inventory item type (its value) stand on the stage.
struct ItemTypeWithAnchor {
    int32_t ItemType = 0;
    platform::Ref<platform::Transform> Anchor;

    template <class V>
    void Fields(V& v) {
        v("ItemType", ItemType);
        v("Anchor", Anchor);
    }
};

// The level's one preview stage, far above it: its camera films one object at a time into the texture the panels
// show. Made on first use from the resource template.
class UnlockableCameraBlock : public platform::Component {
public:
    static constexpr float Y_POSITION = 150;
    static constexpr const char* RESOURCES_UNLOCKABLE_CAMERA_PATH = "UnlockableCameraBlock";

    int cameraLayer = 12;
    int unlockableLayer = 0;
    platform::Ref<platform::Transform> defaultItemTypeAnchor;
    std::vector<ItemTypeWithAnchor> itemTypeAnchors;
    platform::Ref<platform::Transform> unlockableItemVisualTransform;
    // The camera that films the stage, and the size of the texture it films into.
    platform::Ref<platform::Camera> camera;
    int textureWidth = 512;
    int textureHeight = 512;

    template <class V>
    void Fields(V& v) {
        v("cameraLayer", cameraLayer);
        v("unlockableLayer", unlockableLayer);
        v("defaultItemTypeAnchor", defaultItemTypeAnchor);
        v("itemTypeAnchors", itemTypeAnchors);
        v("unlockableItemVisualTransform", unlockableItemVisualTransform);
        v("camera", camera);
        v("textureWidth", textureWidth);
        v("textureHeight", textureHeight);
    }

    // The stage, made from the template when there is none (none, logged, without the template).
    static UnlockableCameraBlock* Instance();
    // The stage if one was made, without making one.
    static UnlockableCameraBlock* Current();
    // Puts the object on the stage and shows the stage's picture in the image; without an object or a stage the
    // image is hidden. Whether the object is shown.
    static bool ShowIn(platform::Template* object, platform::RawImage* image);

    // Shows a whole object; the template already shown stays as it is. None empties the stage.
    void PutUnlockableObject(platform::Template* object);
    // Shows an item's camera visual at its type's anchor, at its visual scale.
    void PutInventoryItemObject(platform::Template* cameraVisual, int32_t itemType, float visualScale);
    platform::Transform* GetAnchorForItem(int32_t itemType) const;
    ::RotatableCharacter* RotatableCharacter() const;
    platform::GameObject* CurrentUnlockable() const { return currentUnlockable.Get(); }
    // What the camera films into.
    platform::RenderTexture* Texture() const { return texture.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void ClearCurrent();

    platform::Ref<platform::GameObject> currentUnlockable;
    std::unique_ptr<platform::RenderTexture> texture;
};
