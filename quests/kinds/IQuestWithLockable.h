#pragma once

class ILockable;

// A quest whose object stays locked until the quest order reaches it.
class IQuestWithLockable {
public:
    virtual ~IQuestWithLockable() = default;
    virtual ILockable* Lockable() const = 0;
};
