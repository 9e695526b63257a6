#include "app/GameInit.h"

#include "frame/Game.h"
#include "world/Outline.h"

void InitGame() {
    Outline::Init();
    Game::Init();
}
