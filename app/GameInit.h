#pragma once

// Creates the game's process-wide services before the first scene loads.
void InitGame();
