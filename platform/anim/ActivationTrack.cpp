/*
 * Switches the bound object on and off as a director plays. OnPlaybackStart records the object's
 * own active flag in the runtime, ProcessTrack sets the flag from the clips, and OnPlaybackStop
 * applies the chosen end state. Without a bound game object, all three do nothing.
 */
#include "platform/anim/ActivationTrack.h"

#include "platform/core/Registration.h"

namespace platform {

BLOCKYARD_REGISTER(ActivationTrack);

void ActivationTrack::OnPlaybackStart(PlayableDirector&, Object* binding, TrackRuntime& runtime) {
    if (GameObject* go = BoundGameObject(binding)) {
        runtime.savedActive = go->activeSelf();
        runtime.hasSaved = true;
    }
}

void ActivationTrack::ProcessTrack(PlayableDirector&, Object* binding, TrackRuntime&, double, bool, double time) {
    GameObject* go = BoundGameObject(binding);
    if (!go) return;
    // One containing clip is enough, so overlapping clips act as one; a track without clips keeps
    // the object inactive.
    bool active = false;
    for (const auto& c : clips)
        active = active || c.Contains(time);
    go->SetActive(active);
}

void ActivationTrack::OnPlaybackStop(PlayableDirector&, Object* binding, TrackRuntime& runtime) {
    GameObject* go = BoundGameObject(binding);
    if (!go) return;
    switch (postPlaybackState) {
        case PostPlaybackState::Active:
            go->SetActive(true);
            break;
        case PostPlaybackState::Inactive:
            go->SetActive(false);
            break;
        case PostPlaybackState::Revert:
            // Without a recorded flag there is nothing to go back to, so the object stays as it
            // is.
            if (runtime.hasSaved) go->SetActive(runtime.savedActive);
            break;
        case PostPlaybackState::LeaveAsIs:
            break;
    }
}

}  // namespace platform
