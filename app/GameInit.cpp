/*
 * Sets up the outline and then the services; a repeated call leaves existing services alone.
 */
#include "app/GameInit.h"

#include "economy/things/Outline.h"
#include "frame/Game.h"

void InitGame() {
    Outline::Init();
    Game::Init();
}
