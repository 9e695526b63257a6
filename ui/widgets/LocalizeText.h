#pragma once
#include "platform/core/Component.h"

#include <string>

// Fills the label beside it with the kit's text for its key, once the kit is ready.
class LocalizeText : public platform::Component {
public:
    std::string key;

    template <class V>
    void Fields(V& v) {
        v("key", key);
    }

    void Start() override;

private:
    platform::Routine WaitForKit();
    void Apply();
};
