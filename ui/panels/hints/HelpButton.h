#pragma once
#include "platform/core/Component.h"

// The support button: opens the kit's support page.
class HelpButton : public platform::Component {
public:
    template <class V>
    void Fields(V&) {}

    void OnHelp();
};
