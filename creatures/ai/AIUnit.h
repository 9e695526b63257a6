#pragma once
#include "creatures/ai/AIActionResult.h"
#include "creatures/ai/AIContext.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <memory>
#include <vector>

class AIStateSequenceConfig;
class IAIAction;
class IUnit;
class UserUnit;

// Drives a unit by the sequences of its configuration: the first sequence whose first action is available runs its
// actions one after another, and a sequence earlier in the list that becomes available ends it. Each enabling of
// the object starts afresh with new actions and a new context; an unusable configuration leaves the unit inert.
class AIUnit : public platform::Component {
public:
    enum class RunnerState { Stopped, CreateContext, Choose, Run };

    AIStateSequenceConfig* defaultSequences = nullptr;
    AIStateSequenceConfig* pveZoneSequences = nullptr;  // used inside a monster zone, when set

    template <class V>
    void Fields(V& v) {
        v("defaultSequences", defaultSequences);
        v("pveZoneSequences", pveZoneSequences);
    }

    AIStateSequenceConfig* GetAIStateSequenceConfig() const;

    const AIContext& Context() const { return context; }
    RunnerState State() const { return state; }
    // Positions in the built lists (sequences without actions are left out); -1 while choosing.
    int CurrentSequenceIndex() const { return sequenceIndex; }
    int CurrentActionIndex() const { return actionIndex; }
    AIActionUpdateMode UpdateMode() const { return updateMode; }
    IAIAction* CurrentAction() const { return currentAction; }
    int SequenceCount() const { return static_cast<int>(actions.size()); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool SetUp();
    void Choose();
    void Run();
    void EndAction();

    platform::Ref<IUnit> selfUnit;
    platform::Ref<::UserUnit> userUnit;
    AIContext context;
    std::vector<std::vector<std::unique_ptr<IAIAction>>> actions;
    RunnerState state = RunnerState::Stopped;
    int sequenceIndex = -1;
    int actionIndex = -1;
    AIActionUpdateMode updateMode = AIActionUpdateMode::Default;
    IAIAction* currentAction = nullptr;
    long enabledFrame = -1;
    bool reportedUnusable = false;
};
