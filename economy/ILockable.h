#pragma once
#include "frame/flags/TokenBool.h"

// Something the quests can lock (many holders, by token) and hide.
class ILockable {
public:
    virtual ~ILockable() = default;
    virtual TokenBool& IsLocked() = 0;
    virtual bool IsHideaded() const = 0;
    virtual void SetIsHideaded(bool value) = 0;
};
