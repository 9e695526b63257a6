#pragma once
#include "platform/core/Engine.h"

#include <vector>

namespace platform {

class Animator;
class PlayableDirector;

// Advances the enabled animators, then the playing directors, once a frame after routines and before LateUpdate:
// what Update and routines set this frame is shown at once, and LateUpdate (the camera rig after it) sees the
// pose. It runs after the other systems of that phase (tweens), so an animated part shows its clip.
class AnimationSystem final : public EngineSystem {
public:
    void OnAfterRoutines() override;
    SystemOrder Order() const override { return SystemOrder::Animation; }

    // Advances everything by dt seconds (the frame's scaled time in the loop).
    void Advance(float dt);

    void Add(Animator* a);
    void Remove(Animator* a);
    void Add(PlayableDirector* d);
    void Remove(PlayableDirector* d);
    int AnimatorCount() const;

private:
    template <class T>
    void Compact(std::vector<T*>& list);
    template <class T>
    void AddTo(std::vector<T*>& list, T* item);
    template <class T>
    void RemoveFrom(std::vector<T*>& list, T* item);
    std::vector<Animator*> animators_;
    std::vector<PlayableDirector*> directors_;
    bool advancing_ = false;
    bool dirty_ = false;
};

}  // namespace platform
