#include "app/GameInit.h"

#include "frame/Game.h"

void InitGame() {
    Game::Init();
}
