#include "economy/things/ThingsPositionManager.h"

#include "frame/states/InGameContext.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <exception>

using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

BLOCKYARD_REGISTER(ThingsPositionManager);

void ThingsPositionManager::MoveToNewOwner(const ThingPtr& target, Transform* newOwner, const Vector3& localPosition,
                                           const Vector3& localRotation, std::optional<Vector3> localScale,
                                           std::optional<float> customFlyTime, bool punchOnEnd,
                                           ArriveCallback onArrive) {
    if (!target) return;
    // The newest order wins: the earlier flight is cancelled in place (swept by the next step) and never arrives.
    for (Task& task : tasks)
        if (task.Target == target) task = Task();
    Task task;
    task.Target = target;
    task.NewOwner = newOwner;
    task.LocalPosition = localPosition;
    task.LocalRotation = localRotation;
    task.LocalScale = localScale.value_or(platform::Vectors::one);
    task.FlyTime = std::max(MIN_FLY_TIME, customFlyTime.value_or(defaultFlyTime));
    task.PunchOnEnd = punchOnEnd;
    task.OnArrive = std::move(onArrive);
    task.YCurve = &yCurve;
    tasks.push_back(std::move(task));
    tasks.back().Start();
}

bool ThingsPositionManager::Contains(const Thing* target) const {
    return target &&
           std::any_of(tasks.begin(), tasks.end(), [&](const Task& task) { return task.Target.get() == target; });
}

void ThingsPositionManager::LateUpdate() {
    std::erase_if(tasks, [](const Task& task) { return !task.IsValid(); });
    float dt = platform::Time::deltaTime();
    for (Task& task : tasks)
        task.Update(dt);
    // Arrival callbacks may start or replace flights: each arriving task is taken out of the list before it
    // completes, and the list is walked by index because it may grow. A callback that fails ends this frame's
    // arrivals (the rest arrive in the next step) instead of ending the game.
    try {
        for (size_t i = 0; i < tasks.size(); ++i) {
            if (!tasks[i].IsValid() || !tasks[i].IsCanComplete()) continue;
            Task done = std::move(tasks[i]);
            tasks[i] = Task();
            done.Complete();
        }
    } catch (const std::exception& e) {
        platform::Log::Error("ThingsPositionManager: an arrival failed: {0}", e.what());
    }
    std::erase_if(tasks, [](const Task& task) { return !task.IsValid(); });
}

void ThingsPositionManager::Task::Start() {
    Target->SetParent(nullptr);
    factor = 0;
    startPosition = Target->Position();
    startRotation = Target->Rotation();
    startScale = Target->LocalScale();
    localRotationQuaternion = platform::Euler(LocalRotation);
}

void ThingsPositionManager::Task::Update(float dt) {
    factor = std::clamp(factor + dt / FlyTime, 0.0f, 1.0f);
    Transform* owner = NewOwner.Get();
    Vector3 end = owner ? owner->TransformPoint(LocalPosition) : LocalPosition;
    float height = YCurve ? YCurve->Evaluate(factor) : 0;
    Target->SetPosition(glm::mix(startPosition, end, factor) + Vector3(0, height, 0));
    Target->SetLocalScale(glm::mix(startScale, LocalScale, factor));
    // Euler on the left of the owner's rotation, the order things compose their rotation in.
    Quaternion endRotation = owner ? localRotationQuaternion * owner->rotation() : localRotationQuaternion;
    // Along the shorter arc, as a normalised blend of the two.
    if (glm::dot(startRotation, endRotation) < 0) endRotation = -endRotation;
    Quaternion blended = startRotation * (1 - factor) + endRotation * factor;
    Target->SetLocalRotation(glm::normalize(blended));
}

void ThingsPositionManager::Task::Complete() {
    Target->SetParent(NewOwner.Get());
    Target->SetLocalPosition(LocalPosition);
    Target->SetLocalScale(LocalScale);
    Target->SetLocalRotation(localRotationQuaternion);
    if (PunchOnEnd) Target->PlayPunchTween();
    if (OnArrive) OnArrive(Target);
}

int ThingsPositionManager::TaskCount() const {
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [](const Task& task) { return task.IsValid(); }));
}

void ThingsPositionManager::Awake() {
    InGameContext::Enter<ThingsPositionManager>(this);
}

void ThingsPositionManager::OnDestroy() {
    InGameContext::Leave<ThingsPositionManager>(this);
}
