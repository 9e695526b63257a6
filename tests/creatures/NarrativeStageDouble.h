#pragma once
#include "frame/states/ISceneNarrative.h"
#include "platform/core/Component.h"

// The level's narrative as a test sets its current stage kind.
class NarrativeStageDouble : public platform::Component, public ISceneNarrative {
public:
    NarrativeStageKind kind = NarrativeStageKind::InGame;
    NarrativeStageKind CurrentStageKind() const override { return kind; }
};
