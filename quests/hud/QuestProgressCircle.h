#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"

// A group's marker on the level progress bar: one look while the group is open, another once it is done.
class QuestProgressCircle : public platform::Component {
public:
    platform::Ref<platform::GameObject> notCompleted;
    platform::Ref<platform::GameObject> completed;

    template <class V>
    void Fields(V& v) {
        v("notCompleted", notCompleted);
        v("completed", completed);
    }

    // Swaps to the matching look: at once when forced, else shrinking one and growing the other with a punch.
    void SetComplete(bool value, bool force);
    bool CurrentValue() const { return currentValue; }
    void OnDestroy() override { lastSequence.Kill(); }

private:
    bool currentValue = false;
    platform::Sequence lastSequence;
};
