#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class VirtualCamera;
}

// Stages the end of a building level: the finish camera takes over, then the level-end panel shows.
class FinishingController : public platform::Component {
public:
    platform::Ref<platform::VirtualCamera> finishCamera;
    float finishBoardDelay = 2;

    template <class V>
    void Fields(V& v) {
        v("finishCamera", finishCamera);
        v("finishBoardDelay", finishBoardDelay);
    }

    // Aims the finish camera at the main construction's camera target.
    void Start() override;
    void StartFinish();
    // Whether the delay before the level-end panel has passed.
    bool BoardDue() const { return finished_; }

private:
    platform::Routine ShowBoard();
    bool finished_ = false;
};
