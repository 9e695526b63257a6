#pragma once
#include "platform/core/Component.h"

class MusicConfig;

// Asks for its own music while its object exists; back to the level's music when it goes (not at quitting).
class MusicChanger : public platform::Component {
public:
    MusicConfig* music = nullptr;
    bool defaultOnDestroy = true;
    bool quitting = false;

    template <class V>
    void Fields(V& v) {
        v("music", music);
        v("defaultOnDestroy", defaultOnDestroy);
    }

    void Awake() override;
    void OnDestroy() override;
};
