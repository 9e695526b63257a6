#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace platform {
class VirtualCamera;
}

// Stages the end of a building level: the finish camera takes over, then, after a delay, the level-end panel is
// due (OnBoardDue; the level interface shows it).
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

    platform::Event<> OnBoardDue;

private:
    platform::Routine ShowBoard();
    bool finished_ = false;
};
