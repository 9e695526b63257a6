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
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->systemIndex_ = static_cast<int>(i);
}

void AnimationSystem::Add(Animator* a) {
    if (a->systemIndex_ >= 0) return;
    a->systemIndex_ = static_cast<int>(animators_.size());
    animators_.push_back(a);
}

void AnimationSystem::Remove(Animator* a) {
    int i = a->systemIndex_;
    if (i < 0 || i >= static_cast<int>(animators_.size()) || animators_[i] != a) return;
    a->systemIndex_ = -1;
    animators_[i] = nullptr;
    dirty_ = true;
    if (!advancing_) {
        Compact(animators_);
        Compact(directors_);
        dirty_ = false;
    }
}

void AnimationSystem::Add(PlayableDirector* d) {
    if (d->systemIndex_ >= 0) return;
    d->systemIndex_ = static_cast<int>(directors_.size());
    directors_.push_back(d);
}

void AnimationSystem::Remove(PlayableDirector* d) {
    int i = d->systemIndex_;
    if (i < 0 || i >= static_cast<int>(directors_.size()) || directors_[i] != d) return;
    d->systemIndex_ = -1;
    directors_[i] = nullptr;
    dirty_ = true;
    if (!advancing_) {
        Compact(animators_);
        Compact(directors_);
        dirty_ = false;
    }
}

int AnimationSystem::AnimatorCount() const {
    return static_cast<int>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

}  // namespace platform
