/*
 * Reads the narrative from the current level's context, turning a missing one into None.
 */
#include "frame/states/ISceneNarrative.h"
#include "frame/states/InGameContext.h"

NarrativeStageKind ISceneNarrative::OfCurrentLevel() {
    ISceneNarrative* narrative = InGameContext::Find<ISceneNarrative>();
    return narrative ? narrative->CurrentStageKind() : NarrativeStageKind::None;
}
