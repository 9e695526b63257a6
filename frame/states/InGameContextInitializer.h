#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

// Makes the level scene's InGameContext when created and clears it at the first scene unload after it starts.
class InGameContextInitializer : public platform::Component {
public:
    void Awake() override;
    void Start() override;

private:
    platform::Subscription unloaded_;
};
