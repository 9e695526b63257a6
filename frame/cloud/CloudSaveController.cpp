#include "frame/cloud/CloudSaveController.h"

#include "frame/kit/Tovik.h"
#include "platform/core/Engine.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(CloudSaveController);

CloudSaveController* CloudSaveController::CreateInstance() {
    auto* go = platform::GameObject::Create("[CloudSaveController]");
    platform::DontDestroyOnLoad(go);
    return go->AddComponent<CloudSaveController>();
}

void CloudSaveController::OnTovikInitialized() {
    useCloudSave_ = Tovik::gameConfig().useCloudSave != 0;
}
