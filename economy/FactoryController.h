/*
 * Ties a factory to its recipe and keeps the lock and hide state that ILockable exposes.
 */
#pragma once
#include "economy/FactoryConfig.h"
#include "platform/core/Component.h"
#include "world/ILockable.h"

// A factory: turns input things into output things.
class FactoryController : public platform::Component, public ILockable {
public:
    FactoryConfig* factoryConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        v("factoryConfig", factoryConfig);
    }

    TokenBool& IsLocked() override { return isLocked; }
    bool IsHideaded() const override { return isHideaded; }
    void SetIsHideaded(bool value) override { isHideaded = value; }

private:
    // Under OR one holder's true token is enough to lock, so a holder that lets go does not undo
    // another's lock.
    TokenBool isLocked{false, TokenBool::ResultCalculationType::OR};
    bool isHideaded = false;
};
