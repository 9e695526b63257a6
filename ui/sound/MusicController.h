#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class LevelInfo;
class MusicConfig;

// The music of the level being loaded, on the audio controller's object.
class MusicController : public platform::Component {
public:
    static MusicController* GetMusicController();

    void Awake() override;
    MusicConfig* CurrentMusic() const { return current_; }

private:
    void OnBeforeSceneLoad(LevelInfo* level);

    platform::Subscription beforeLoad_;
    MusicConfig* current_ = nullptr;
};
