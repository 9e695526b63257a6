#pragma once

class EnvironmentConfig;

// The level's look as the player's respawn sets it; the level's look keeper answers.
class IRespawnLook {
public:
    virtual ~IRespawnLook() = default;
    // A missing look changes nothing.
    virtual void ChangeLook(EnvironmentConfig* look) = 0;
    virtual void RestoreDefaultLook() = 0;
};
