/*
 * Manages the figure on a preview stage and the texture its camera draws into. The texture may be
 * the stage's own, made by CreateAndSetRenderTexture and owned here, or one set from outside,
 * which is never freed here. The camera holds a plain pointer to its target, so the stage's own
 * texture is detached before it is freed.
 */
#include "ui/previews/CharacterPreviewCamera.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "ui/previews/PreviewLayer.h"

BLOCKYARD_REGISTER(CharacterPreviewCamera);

using namespace platform;

// Covers a stage that goes without OnDestroy; after OnDestroy the release finds nothing left and
// returns.
CharacterPreviewCamera::~CharacterPreviewCamera() {
    ReleaseRenderTexture();
}

RenderTexture* CharacterPreviewCamera::GetRenderTexture() const {
    return camera ? camera->targetTexture : nullptr;
}

void CharacterPreviewCamera::SetRenderTexture(RenderTexture* texture) {
    if (camera) camera->targetTexture = texture;
}

void CharacterPreviewCamera::CreateAndSetRenderTexture(int width, int height) {
    ReleaseRenderTexture();
    manualCreatedRenderTexture = std::make_unique<RenderTexture>(width, height, DEPTH_BITS);
    SetRenderTexture(manualCreatedRenderTexture.get());
}

void CharacterPreviewCamera::ReleaseRenderTexture() {
    if (!manualCreatedRenderTexture) return;
    // If SetRenderTexture has since put another texture on the camera, that target is left alone
    // and just the stage's own texture is freed.
    if (GetRenderTexture() == manualCreatedRenderTexture.get()) SetRenderTexture(nullptr);
    manualCreatedRenderTexture.reset();
}

void CharacterPreviewCamera::Initialize() {
    // The guard tests the figure itself, so a call that failed to make one can be followed by
    // another try.
    if (characterObject) return;
    if (!defaultCharacterPrefab) {
        Log::Error("CharacterPreviewCamera \"{}\" has no character template", gameObject()->Name());
        return;
    }
    // Without a spawn root the figure goes directly under the stage.
    Transform* root = spawnRoot ? spawnRoot.Get() : transform();
    characterObject = Instantiate(defaultCharacterPrefab, root);
    if (characterObject) PreviewLayer::SetRecursively(characterObject.Get(), PREVIEW_LAYER);
}

void CharacterPreviewCamera::OnDestroy() {
    ReleaseRenderTexture();
}
