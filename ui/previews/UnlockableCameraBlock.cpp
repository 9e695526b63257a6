/*
 * Runs a single shared stage that films one item at a time into a texture for the UI. Instance
 * loads the stage from resources on first use, and Awake records it in a per-run slot that Current
 * and Instance read. ShowIn is the whole path in one call: get the stage, put the item on it, then
 * give the texture to an image. The stage owns both the texture and the current item, and
 * replacing an item destroys the one before it.
 */
#include "ui/previews/UnlockableCameraBlock.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/RunState.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "ui/previews/CharacterPreviewCamera.h"
#include "ui/previews/PreviewLayer.h"
#include "ui/previews/RotatableCharacter.h"

BLOCKYARD_REGISTER(UnlockableCameraBlock);

using namespace platform;

namespace {
struct StageSlot {
    UnlockableCameraBlock* instance = nullptr;
};
// Returns a reference to the stored pointer, so Awake and OnDestroy can assign through it.
UnlockableCameraBlock*& Slot() {
    return RunState::Get<StageSlot>().instance;
}
}  // namespace

UnlockableCameraBlock* UnlockableCameraBlock::Current() {
    return Slot();
}

UnlockableCameraBlock* UnlockableCameraBlock::Instance() {
    if (Slot()) return Slot();
    Template* t = Resources::LoadTemplate(RESOURCES_UNLOCKABLE_CAMERA_PATH);
    if (!t) {
        Log::Error("UnlockableCameraBlock: no template \"{}\"", RESOURCES_UNLOCKABLE_CAMERA_PATH);
        return nullptr;
    }
    // Its creation puts it in place.
    GameObject* go = Instantiate(t);
    // With no component on the template, no Awake fills the slot, so the object is destroyed and
    // the return below yields null.
    if (go && !go->GetComponent<UnlockableCameraBlock>()) {
        Log::Error("UnlockableCameraBlock: the template \"{}\" has no stage", RESOURCES_UNLOCKABLE_CAMERA_PATH);
        Destroy(go);
    }
    return Slot();
}

// A null object does not create the stage or clear what stands on it; it just hides the image. The
// result is true when an item is on the stage, and the image may be null.
bool UnlockableCameraBlock::ShowIn(Template* object, RawImage* image) {
    UnlockableCameraBlock* stage = object ? Instance() : nullptr;
    if (stage) stage->PutUnlockableObject(object);
    const bool shown = stage && stage->CurrentUnlockable();
    if (image) {
        image->SetTexture(shown ? stage->Texture() : nullptr);
        image->gameObject()->SetActive(shown);
    }
    return shown;
}

void UnlockableCameraBlock::Awake() {
    transform()->SetPosition(Vector3(0, Y_POSITION, 0));
    Slot() = this;
    // The texture is made once, at the size the fields hold at this moment; changing them later
    // does not resize it.
    texture = std::make_unique<RenderTexture>(textureWidth, textureHeight, CharacterPreviewCamera::DEPTH_BITS);
    if (camera) camera->targetTexture = texture.get();
}

void UnlockableCameraBlock::OnDestroy() {
    // A later stage may have taken the slot in its own Awake; the check keeps this one from
    // erasing it.
    if (Slot() == this) Slot() = nullptr;
    // The camera holds a plain pointer, so it has to let go of the texture before the reset frees
    // it.
    if (camera && camera->targetTexture == texture.get()) camera->targetTexture = nullptr;
    texture.reset();
}

void UnlockableCameraBlock::ClearCurrent() {
    // Immediate, because an ordinary Destroy takes effect later and the old item could be filmed
    // together with the new one.
    if (currentUnlockable) DestroyImmediate(currentUnlockable.Get());
    currentUnlockable = nullptr;
}

void UnlockableCameraBlock::PutUnlockableObject(Template* object) {
    // Items are told apart by name, so asking again for the one on show keeps the existing
    // instance.
    if (object && currentUnlockable && currentUnlockable->Name() == object->Name()) return;
    ClearCurrent();
    if (!object) return;
    Transform* parent = unlockableItemVisualTransform ? unlockableItemVisualTransform.Get() : transform();
    currentUnlockable = Instantiate(object, parent);
    if (!currentUnlockable) return;
    // Gives the instance the template's exact name, which the comparison at the top relies on.
    currentUnlockable->SetName(object->Name());
    PreviewLayer::SetRecursively(currentUnlockable.Get(), cameraLayer);
}

// Unlike PutUnlockableObject, this rebuilds on every call, because the same visual may come with
// another item type or scale. A null visual leaves the stage empty.
void UnlockableCameraBlock::PutInventoryItemObject(Template* cameraVisual, int32_t itemType, float visualScale) {
    ClearCurrent();
    if (!cameraVisual) return;
    Transform* anchor = GetAnchorForItem(itemType);
    currentUnlockable = Instantiate(cameraVisual, anchor ? anchor : transform());
    if (!currentUnlockable) return;
    Transform* t = currentUnlockable->transform();
    t->SetLocalRotation(IdentityRotation());
    // One factor for all three axes: 1.5 gives a local scale of (1.5, 1.5, 1.5), which the
    // anchor's own scale then multiplies.
    t->SetLocalScale(Vector3(visualScale));
    PreviewLayer::SetRecursively(currentUnlockable.Get(), cameraLayer);
}

Transform* UnlockableCameraBlock::GetAnchorForItem(int32_t itemType) const {
    for (const ItemTypeWithAnchor& entry : itemTypeAnchors)
        if (entry.ItemType == itemType) return entry.Anchor.Get();
    return defaultItemTypeAnchor.Get();
}

::RotatableCharacter* UnlockableCameraBlock::RotatableCharacter() const {
    // The leading :: is needed because inside this class the plain name means this method, not the
    // component type.
    return gameObject()->GetComponentInChildren<::RotatableCharacter>();
}
