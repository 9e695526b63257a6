#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
}

// The map's button that opens the claim window; its mark lights up once the longest-waiting biome passes the
// alert threshold, looked at again whenever the money changes.
class UiMapIncomeButton : public platform::Component {
public:
    platform::Ref<platform::GameObject> alertObject;

    template <class V>
    void Fields(V& v) {
        v("alertObject", alertObject);
    }

    void Awake() override;
    void OnEnable() override;

private:
    platform::Routine AlertRoutine();
    void Restart();

    platform::Subscription moneyChanged_;
};
