/*
 * Keeps plain pointer lists of animators and directors and steps them once a frame, animators
 * first, so that a director can pose over them. A member remembers its own slot in systemIndex_.
 * Removal during a step only leaves a null, and the lists are closed up after both loops.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace platform {

void AnimationSystem::OnAfterRoutines() {
    Advance(Time::deltaTime());
}

void AnimationSystem::Advance(float dt) {
    advancing_ = true;
    // Members added while advancing start next frame; removed ones read null.
    size_t n = animators_.size();
    // Goes by index because an Add during an update can reallocate the vector.
    for (size_t i = 0; i < n; ++i)
        if (Animator* a = animators_[i]) a->Update(dt);
    n = directors_.size();
    for (size_t i = 0; i < n; ++i)
        if (PlayableDirector* d = directors_[i]) d->Advance(dt);
    advancing_ = false;
    if (dirty_) {
        Compact(animators_);
        Compact(directors_);
        dirty_ = false;
    }
}

template <class T>
void AnimationSystem::Compact(std::vector<T*>& list) {
    std::erase(list, nullptr);
    // Members behind a hole have moved: without slot 1, the one from slot 2 now sits at 1.
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->systemIndex_ = static_cast<int>(i);
}

template <class T>
void AnimationSystem::AddTo(std::vector<T*>& list, T* item) {
    if (item->systemIndex_ >= 0) return;
    item->systemIndex_ = static_cast<int>(list.size());
    list.push_back(item);
}

template <class T>
void AnimationSystem::RemoveFrom(std::vector<T*>& list, T* item) {
    int i = item->systemIndex_;
    // The slot must really hold this item, so a second Remove does nothing.
    if (i < 0 || i >= static_cast<int>(list.size()) || list[i] != item) return;
    item->systemIndex_ = -1;
    // Erasing here would shift the list under a running loop and skip a member.
    list[i] = nullptr;
    if (advancing_)
        dirty_ = true;
    else
        Compact(list);
}

void AnimationSystem::Add(Animator* a) {
    AddTo(animators_, a);
}
void AnimationSystem::Remove(Animator* a) {
    RemoveFrom(animators_, a);
}
void AnimationSystem::Add(PlayableDirector* d) {
    AddTo(directors_, d);
}
void AnimationSystem::Remove(PlayableDirector* d) {
    RemoveFrom(directors_, d);
}

int AnimationSystem::AnimatorCount() const {
    return static_cast<int>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

}  // namespace platform
