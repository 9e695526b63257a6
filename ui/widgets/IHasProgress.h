#pragma once

// Something with a progress from 0 to 1.
class IHasProgress {
public:
    virtual ~IHasProgress() = default;
    virtual float ProgressFactor() const = 0;
};
