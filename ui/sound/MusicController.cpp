#include "ui/sound/MusicController.h"

#include "frame/Game.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "ui/sound/AudioController.h"

BLOCKYARD_REGISTER(MusicController);

MusicController* MusicController::GetMusicController() {
    AudioController* audio = AudioController::GetAudioController();
    if (auto* music = audio->GetComponent<MusicController>()) return music;
    return audio->gameObject()->AddComponent<MusicController>();
}

void MusicController::Awake() {
    if (auto* levels = Game::LevelsController())
        beforeLoad_ = levels->OnBeforeSceneLoad.Subscribe([this](LevelInfo* level) { OnBeforeSceneLoad(level); });
}

void MusicController::OnBeforeSceneLoad(LevelInfo* level) {
    if (level) current_ = level->Music;
}
