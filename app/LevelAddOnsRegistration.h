#pragma once

// Tells the frame how to make the level components of higher folders it adds (LevelAddOns).
class LevelAddOnsRegistration {
public:
    static void Register();
};
