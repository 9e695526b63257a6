#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "progression/boosts/AspectType.h"

#include <memory>

class AspectConfig;

// One active boost of a character: its seconds left and the changes it makes to the character's components.
class BaseAspect {
public:
    virtual ~BaseAspect() = default;

    float MaxDuration = 0;
    float CurrentDuration = 0;
    platform::Ref<platform::GameObject> Owner;
    bool IsInfinite = false;

    // Binds the owner and refreshes from config when config is of this boost's type; otherwise logs and keeps
    // 0 seconds.
    void Initialize(AspectConfig* config, platform::GameObject* owner);

    bool IsFinished() const { return CurrentDuration <= 0; }
    // Seconds left as a share of the full duration; 0 for a boost without duration.
    float Percent() const { return MaxDuration > 0 ? CurrentDuration / MaxDuration : 0; }
    void SetInfinite() { IsInfinite = true; }
    void ChangeCurrentDuration(float value) { CurrentDuration = value; }
    void SubstractTime(float delta) { CurrentDuration -= delta; }

    virtual ::AspectType AspectType() const = 0;
    virtual void Refresh(AspectConfig* config);
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    // Makes a boost of class T and initialises it.
    template <class T>
    static std::unique_ptr<BaseAspect> Make(AspectConfig* config, platform::GameObject* owner) {
        std::unique_ptr<BaseAspect> aspect = std::make_unique<T>();
        aspect->Initialize(config, owner);
        return aspect;
    }

protected:
    // The config as the kind's own class, or null after logging the mismatch.
    template <class C>
    static C* CastConfig(AspectConfig* config) {
        C* own = dynamic_cast<C*>(config);
        if (!own) ReportMismatch(config);
        return own;
    }

private:
    static void ReportMismatch(AspectConfig* config);
};
