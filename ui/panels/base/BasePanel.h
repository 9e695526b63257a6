#pragma once
#include "platform/core/Component.h"

// A screen panel that opens with Show and closes with Hide.
class BasePanel : public platform::Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Switches the panel's object on.
    virtual void Activate();
    // Switches the panel's object off.
    virtual void Deactivate();
};
