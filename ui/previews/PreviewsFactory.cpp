/*
 * Keeps returned preview stages on a stack and hands them out again before building new ones. Pop
 * places and activates a stage, and Push deactivates it and makes it available for the next Pop.
 * Reuse saves building the stage anew, but not its spot: a reused stage moves to a new position
 * like a fresh one.
 */
#include "ui/previews/PreviewsFactory.h"

#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "ui/GameUiConfig.h"
#include "ui/previews/CharacterPreviewCamera.h"
#include "ui/previews/PreviewsFactoryConfig.h"

CharacterPreviewCamera* PreviewsFactory::PopCharacterPreviewCamera() {
    // Starting from 500, the first call places its stage at 600 on each axis and the second at
    // 700. The step is taken before anything can fail, so a failed call uses up a spot too.
    currentOffset += platform::Vector3(100, 100, 100);
    CharacterPreviewCamera* camera = nullptr;
    // A stage destroyed while on the stack leaves an empty reference; the loop discards such
    // entries until it finds a live stage or runs out.
    while (!characterPreviewCameraStack.empty() && !camera) {
        camera = characterPreviewCameraStack.back().Get();
        characterPreviewCameraStack.pop_back();
    }
    if (!camera) {
        GameConfig* config = Game::GameConfig();
        GameUiConfig* ui = config ? config->GameUiConfig : nullptr;
        platform::Template* prefab =
            ui && ui->PreviewsFactoryConfig ? ui->PreviewsFactoryConfig->CharacterPreviewCameraPrefab : nullptr;
        if (!prefab) {
            platform::Log::Error("PreviewsFactory: no character preview template");
            return nullptr;
        }
        platform::GameObject* stage = platform::Instantiate(prefab);
        camera = stage ? stage->GetComponent<CharacterPreviewCamera>() : nullptr;
        if (!camera) {
            platform::Log::Error("PreviewsFactory: the character preview template has no CharacterPreviewCamera");
            // The object was already created from the wrong template, so it is removed rather than
            // left in the scene.
            if (stage) platform::Destroy(stage);
            return nullptr;
        }
        // Keeps the stage through scene loads, so one returned in an earlier level can be lent
        // again.
        platform::DontDestroyOnLoad(stage);
    }
    // Position and rotation are set while a reused stage is still inactive, so it does not appear
    // at its old spot.
    camera->transform()->SetPosition(currentOffset);
    camera->transform()->SetRotation(platform::IdentityRotation());
    camera->gameObject()->SetActive(true);
    return camera;
}

// Nothing checks whether the stage is already on the stack, so a borrower must return it once per
// loan.
void PreviewsFactory::PushCharacterPreviewCamera(CharacterPreviewCamera* camera) {
    if (!camera) return;
    characterPreviewCameraStack.push_back(camera);
    camera->gameObject()->SetActive(false);
}
