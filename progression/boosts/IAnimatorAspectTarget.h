#pragma once

namespace platform {
class Template;
}

// The animator that plays a riding animal's mount module, found on the boost's owner.
class IAnimatorAspectTarget {
public:
    virtual ~IAnimatorAspectTarget() = default;
    virtual void ActivateModule(platform::Template* modulePrefab) = 0;
    virtual void DeactivateModule(platform::Template* modulePrefab) = 0;
};
