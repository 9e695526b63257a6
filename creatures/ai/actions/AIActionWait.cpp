/*
 * Start stores the moment the wait ends, not its length: started at 12 with a waitTime of 5, it
 * finishes at 17.
 */
#include "creatures/ai/actions/AIActionWait.h"

#include "platform/core/Time.h"

void AIActionWait::Start(AIContext&) {
    currentWaitTime = platform::Time::timeAsDouble() + Config->waitTime;
}

AIActionResult AIActionWait::Update(AIContext&, AIActionUpdateMode updateMode) {
    if (updateMode == AIActionUpdateMode::ForceFinish) return AIActionResult::Failed;
    return platform::Time::timeAsDouble() < currentWaitTime ? AIActionResult::InProgress : AIActionResult::Finished;
}
