#pragma once
#include "frame/states/InGameContext.h"

#include <memory>

// A level's context, current while this lives: made before the objects of a test, as a level scene makes its
// own before its objects.
class ScopedLevelContext {
public:
    ScopedLevelContext() { InGameContext::SetCurrent(std::make_unique<InGameContext>()); }
    ~ScopedLevelContext() { InGameContext::SetCurrent(nullptr); }
    ScopedLevelContext(const ScopedLevelContext&) = delete;
    ScopedLevelContext& operator=(const ScopedLevelContext&) = delete;
};
