/*
 * Sets its music when its object awakes and, on destruction, asks for none, which selects the
 * level's or the default music.
 */
#include "ui/sound/MusicChanger.h"

#include "frame/Game.h"
#include "platform/core/Engine.h"
#include "platform/core/Registration.h"
#include "ui/sound/MusicConfig.h"
#include "ui/sound/MusicController.h"

BLOCKYARD_REGISTER(MusicChanger);

void MusicChanger::Awake() {
    if (::MusicController* controller = Game::MusicController()) controller->SetMusic(music);
}

void MusicChanger::OnDestroy() {
    if (platform::Application::QuitRequested()) quitting = true;
    // With defaultOnDestroy off the music goes on after the object is gone.
    if (!defaultOnDestroy || quitting) return;
    if (::MusicController* controller = Game::MusicController()) controller->SetMusic(nullptr);
}
