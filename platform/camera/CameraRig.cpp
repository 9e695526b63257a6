/*
 * Holds the registered cameras, target groups and brains as plain pointers it does not own, so
 * each must unregister before it is destroyed. The frame step runs groups, then cameras, then
 * brains, because each stage may read what the one before it placed. Brains call back into Best to
 * choose their shot.
 */
#include "platform/camera/CameraRig.h"

#include "platform/camera/CameraBrain.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/VirtualCamera.h"

#include <algorithm>

namespace platform {

CameraRig& CameraRig::Get() {
    return Engine::Current().GetOrAddSystem<CameraRig>();
}

CameraRig* CameraRig::Find() {
    Engine* engine = Engine::CurrentOrNull();
    // Returns null without an engine or rig and creates neither, which suits teardown.
    return engine ? engine->GetSystem<CameraRig>() : nullptr;
}

namespace {
// Registering twice has no effect, so nothing is updated twice in a frame.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
void Remove(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}
}  // namespace

void CameraRig::Register(VirtualCamera* camera) {
    AddOnce(cameras_, camera);
}
void CameraRig::Unregister(VirtualCamera* camera) {
    Remove(cameras_, camera);
}
void CameraRig::Register(TargetGroup* group) {
    AddOnce(groups_, group);
}
void CameraRig::Unregister(TargetGroup* group) {
    Remove(groups_, group);
}
void CameraRig::Register(CameraBrain* brain) {
    AddOnce(brains_, brain);
}
void CameraRig::Unregister(CameraBrain* brain) {
    Remove(brains_, brain);
}

VirtualCamera* CameraRig::Best() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : cameras_) {
        if (!c->IsLive()) continue;
        // With two live cameras of priority 10 and stamps 3 and 7, the one stamped 7 wins whatever
        // their order in the list.
        if (!best || c->Priority() > best->Priority() ||
            (c->Priority() == best->Priority() && c->ActivationStamp() > best->ActivationStamp()))
            best = c;
    }
    return best;
}

void CameraRig::OnAfterLateUpdate() {
    const float dt = Time::deltaTime();
    // Indexing stays valid if an update registers another object and the vector reallocates, where
    // an iterator would not.
    for (size_t i = 0; i < groups_.size(); ++i)
        groups_[i]->UpdateTransform();
    for (size_t i = 0; i < cameras_.size(); ++i)
        cameras_[i]->UpdateState(dt, aspect_);
    // Brains may raise the camera-activated event, whose handlers may enable or disable cameras and brains.
    std::vector<CameraBrain*> brains = brains_;
    // Membership is checked before the pointer is used, so a brain removed by an earlier handler
    // is skipped. One added during the loop waits for the next frame.
    for (CameraBrain* b : brains)
        if (std::find(brains_.begin(), brains_.end(), b) != brains_.end()) b->UpdateBrain();
}

}  // namespace platform
