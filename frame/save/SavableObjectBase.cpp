/*
 * Turns an object's change event into an entry in the pending table of the instance that holds its
 * section, leaving the write itself to SavesController.
 */
#include "frame/save/SavableObjectBase.h"

#include "frame/Game.h"
#include "frame/save/GameSaveData.h"
#include "frame/save/SavesController.h"

void SavableObjectBase::Awake() {
    OnChange.SubscribeForever([this] { MarkMeOnSaveData(); });
}

void SavableObjectBase::Start() {
    Load();
}

void SavableObjectBase::MarkMeOnSaveData() {
    // Without a controller or a matching instance, the change is not marked.
    if (GameSaveData* data = GetSpecificSaveData()) data->AddWaitedSaver(*this);
}

GameSaveData* SavableObjectBase::GetSpecificSaveData() {
    if (mask < 0) mask = GetMask();
    ::SavesController* saves = Game::SavesController();
    return saves ? saves->GetSpecificData(mask) : nullptr;
}
