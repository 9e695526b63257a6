#pragma once
#include "creatures/ai/IAIAction.h"

// An action bound to its configuration; by default always available, finished at its first update.
template <class T>
class AIActionBase : public IAIAction {
public:
    explicit AIActionBase(const T* config) : Config(config) {}

    bool Available(AIContext&) override { return true; }
    void Start(AIContext&) override {}
    AIActionResult Update(AIContext&, AIActionUpdateMode) override { return AIActionResult::Finished; }
    void Release(AIContext&) override {}

    const T* Config;
};
