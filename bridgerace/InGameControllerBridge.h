#pragma once
#include "frame/states/InGameControllerBase.h"

// The level controller of bridge-race levels; play starts at the first touch.
class InGameControllerBridge : public InGameControllerBase {
public:
    bool PlayStartsAtFirstTouch() const override { return true; }
};
