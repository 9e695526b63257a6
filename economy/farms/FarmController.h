#pragma once
#include "economy/ILockable.h"
#include "economy/farms/FarmConfig.h"
#include "platform/core/Component.h"

// A farm: stores one kind of thing that its workers gather.
class FarmController : public platform::Component, public ILockable {
public:
    FarmConfig* config = nullptr;

    template <class V>
    void Fields(V& v) {
        v("config", config);
    }

    TokenBool& IsLocked() override { return isLocked; }
    bool IsHideaded() const override { return isHideaded; }
    void SetIsHideaded(bool value) override { isHideaded = value; }

private:
    TokenBool isLocked{false, TokenBool::ResultCalculationType::OR};
    bool isHideaded = false;
};
