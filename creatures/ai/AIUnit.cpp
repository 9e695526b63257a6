/*
 * Runs a unit's behaviour as a state machine advanced at most one state per frame: build the
 * context, choose a sequence, run its actions in order. Enabling the unit creates its own action
 * instances from the config, and an unusable config leaves it stopped. An action is started,
 * updated and released before the next begins, and an earlier sequence that becomes available cuts
 * a later one short. currentAction points into actions, so the two are cleared together.
 */
#include "creatures/ai/AIUnit.h"

#include "creatures/ai/AIActionBaseConfig.h"
#include "creatures/ai/AIStateSequenceConfig.h"
#include "creatures/ai/IMonsterZone.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "player/units/IUnit.h"
#include "player/units/UserUnit.h"

BLOCKYARD_REGISTER(AIUnit);

AIStateSequenceConfig* AIUnit::GetAIStateSequenceConfig() const {
    // The zone's sequences apply only to a unit placed under a zone; this is decided anew at each
    // enabling.
    if (pveZoneSequences && GetComponentInParent<IMonsterZone>()) return pveZoneSequences;
    return defaultSequences;
}

void AIUnit::Awake() {
    selfUnit = GetComponent<IUnit>();
    userUnit = InGameContext::Find<::UserUnit>();
}

void AIUnit::OnEnable() {
    actions.clear();
    currentAction = nullptr;
    state = SetUp() ? RunnerState::CreateContext : RunnerState::Stopped;
    enabledFrame = platform::Time::frameCount();
}

void AIUnit::OnDisable() {
    state = RunnerState::Stopped;
    currentAction = nullptr;
    actions.clear();
}

bool AIUnit::SetUp() {
    const AIStateSequenceConfig* config = GetAIStateSequenceConfig();
    const std::string& name = gameObject()->Name();
    std::string problem;
    if (!config)
        problem = "has no sequence config";
    else if (!selfUnit)
        problem = "has no unit on its object";
    // Stops at the first problem: one unknown action rejects the whole config instead of running a
    // shortened chain.
    for (size_t s = 0; config && problem.empty() && s < config->Sequences().size(); ++s) {
        const AIStateSequence& sequence = config->Sequences()[s];
        std::vector<std::unique_ptr<IAIAction>> list;
        for (size_t a = 0; a < sequence.Actions.size() && problem.empty(); ++a) {
            std::unique_ptr<IAIAction> action =
                sequence.Actions[a] ? sequence.Actions[a]->CreateActionInstance() : nullptr;
            if (!action)
                problem = fmt::format("names an unknown action at {} of sequence \"{}\" in {}", a, sequence.Name,
                                      platform::Resources::NameOf(config));
            list.push_back(std::move(action));
        }
        // Empty sequences are dropped, so front() is valid in Choose and Run. Sequence indices
        // therefore count the kept ones, not the config's entries.
        if (!list.empty()) actions.push_back(std::move(list));
    }
    if (problem.empty() && actions.empty())
        problem = fmt::format("has no sequence with actions in {}", platform::Resources::NameOf(config));
    if (problem.empty()) return true;
    // Sequences built before the problem was met are discarded too.
    actions.clear();
    // Reported once per unit; enabling it again retries the setup without repeating the message.
    if (!reportedUnusable) platform::Log::Error("AI unit \"{}\" {}: it stays still", name, problem);
    reportedUnusable = true;
    return false;
}

void AIUnit::Update() {
    // The frame of enabling is skipped, so the context is built in a later one.
    if (state == RunnerState::Stopped || platform::Time::frameCount() == enabledFrame) return;
    switch (state) {
        case RunnerState::CreateContext:
            // The player may not have been found in Awake, so it is looked for again.
            if (!userUnit) userUnit = InGameContext::Find<::UserUnit>();
            context = AIContext::CreateNew(selfUnit.Get(), userUnit.Get());
            state = RunnerState::Choose;
            break;
        case RunnerState::Choose:
            Choose();
            break;
        case RunnerState::Run:
            Run();
            break;
        case RunnerState::Stopped:
            break;
    }
}

// Order is priority: the first available sequence wins. When none is available the state stays
// Choose, and the search repeats next frame.
void AIUnit::Choose() {
    sequenceIndex = -1;
    actionIndex = -1;
    updateMode = AIActionUpdateMode::Default;
    currentAction = nullptr;
    for (int s = 0; s < SequenceCount(); ++s)
        if (actions[s].front()->Available(context)) {
            sequenceIndex = s;
            actionIndex = 0;
            state = RunnerState::Run;
            return;
        }
}

void AIUnit::Run() {
    // With two actions, actionIndex is 2 after the second ends, and this sends the unit back to
    // choosing.
    if (sequenceIndex < 0 || sequenceIndex >= SequenceCount() || actionIndex < 0 ||
        actionIndex >= static_cast<int>(actions[sequenceIndex].size())) {
        currentAction = nullptr;
        state = RunnerState::Choose;
        return;
    }
    if (updateMode == AIActionUpdateMode::Default) {
        if (!currentAction) {
            IAIAction* next = actions[sequenceIndex][actionIndex].get();
            // An action that is unavailable when its turn comes abandons the rest of the sequence.
            if (!next->Available(context)) {
                state = RunnerState::Choose;
                return;
            }
            currentAction = next;
            currentAction->Start(context);
        }
        // While sequence 2 runs, 0 and 1 are checked each frame. If either could start, the
        // current action is told to finish, beginning with this frame's update.
        for (int s = 0; s < sequenceIndex; ++s)
            if (actions[s].front()->Available(context)) {
                updateMode = AIActionUpdateMode::ForceFinish;
                break;
            }
    }
    // Reached when a forced or failed action has ended: ForceFinish starts no successor, and
    // Choose resets the mode.
    if (!currentAction) {
        state = RunnerState::Choose;
        return;
    }
    const AIActionResult result = currentAction->Update(context, updateMode);
    // An action may stay in progress even under ForceFinish, and is then updated in that mode
    // until it ends.
    if (result == AIActionResult::InProgress) return;
    // A failure ends the sequence the same way, so the actions after it do not run.
    if (result == AIActionResult::Failed) updateMode = AIActionUpdateMode::ForceFinish;
    EndAction();
}

// Needs a current action, which Run has checked. Release follows a finish and a failure alike.
void AIUnit::EndAction() {
    currentAction->Release(context);
    currentAction = nullptr;
    ++actionIndex;
}
