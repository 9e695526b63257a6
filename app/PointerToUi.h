#pragma once
#include "platform/core/Engine.h"

#include <map>

// Hands the frame's fingers (the left mouse button is finger 0) to the screen interface as pointer events, after
// the input step and before the interface reads its pointers.
class PointerToUi : public platform::EngineSystem {
public:
    void OnInput() override;
    int Order() const override { return 50; }

private:
    std::map<int, bool> down_;
};
