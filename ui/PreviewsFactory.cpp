/*
 * Lends preview cameras from a stack and takes them back switched off, instantiating a new one
 * only when the stack yields none.
 */
#include "ui/PreviewsFactory.h"

#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "platform/core/Engine.h"
#include "ui/GameUiConfig.h"

platform::GameObject* PreviewsFactory::PopCharacterPreviewCamera() {
    // The spot moves before anything can fail, so a call that returns null still uses one up.
    currentOffset += platform::Vector3(100, 100, 100);
    platform::GameObject* camera = nullptr;
    // Entries whose camera no longer exists give null and are dropped on the way.
    while (!stack_.empty() && !camera) {
        camera = stack_.back().Get();
        stack_.pop_back();
    }
    if (!camera) {
        GameConfig* config = Game::GameConfig();
        platform::Template* prefab =
            config && config->GameUiConfig ? config->GameUiConfig->previewCameraPrefab : nullptr;
        if (!prefab) return nullptr;
        camera = platform::Instantiate(prefab);
        if (!camera) return nullptr;
        platform::DontDestroyOnLoad(camera);
    }
    camera->transform()->SetPosition(currentOffset);
    // Clears whatever rotation the previous borrower left.
    camera->transform()->SetRotation(platform::IdentityRotation());
    camera->SetActive(true);
    return camera;
}

void PreviewsFactory::PushCharacterPreviewCamera(platform::GameObject* camera) {
    if (!camera) return;
    stack_.push_back(camera);
    camera->SetActive(false);
}
