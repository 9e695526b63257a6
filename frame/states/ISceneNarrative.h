#pragma once

// The kind of stage a level's narrative is in.
enum class NarrativeStageKind {
    None,                // no narrative, or no stage is current
    InGame,              // free play
    Cutscene,            // a plain cut-scene
    CutsceneWithPauses,  // a cut-scene that waits at its continue markers
    TapFight,            // a fight by tapping a button
};

// The level's narrative, as the creatures, the riding-animal offer and the fight's respawn ask it.
class ISceneNarrative {
public:
    virtual ~ISceneNarrative() = default;
    virtual NarrativeStageKind CurrentStageKind() const = 0;

    // The stage kind of the current level's narrative; None when there is no level or it has no narrative.
    static NarrativeStageKind OfCurrentLevel();
};
