/*
 * Flips the music, sound effect and vibration switches in the player's settings and moves the
 * matching knobs. Activate puts knobs, colours and icons in place at once, while the Change
 * methods write the new value and animate to it through Slide. No switch state is cached here: it
 * is read from the player data on each call, and missing player data reads as off.
 */
#include "ui/panels/settings/SettingsBlock.h"

#include "frame/Game.h"
#include "frame/GameSettings.h"
#include "frame/PlayerData.h"
#include "platform/core/Registration.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "ui/sound/SoundEventReceiver.h"

using namespace platform;

BLOCKYARD_REGISTER(SettingsBlock);
BLOCKYARD_REGISTER_METHOD(SettingsBlock, ChangeMusicState);
BLOCKYARD_REGISTER_METHOD(SettingsBlock, ChangeSFXState);
BLOCKYARD_REGISTER_METHOD(SettingsBlock, ChangeVibrationState);

GameSettings* SettingsBlock::Settings() {
    ::PlayerData* data = Game::PlayerData();
    // Points into the player data, so callers fetch it anew instead of storing it.
    return data ? &data->GameSettings : nullptr;
}

bool SettingsBlock::IsMusicActive() const {
    return Settings() && Settings()->IsMusicEnabled();
}
bool SettingsBlock::IsSFXActive() const {
    return Settings() && Settings()->IsSfxEnabled();
}
bool SettingsBlock::IsVibroActive() const {
    return Settings() && Settings()->IsVibroEnabled();
}

void SettingsBlock::Activate() {
    for (Toggle* toggle : {&music, &sfx, &vibro})
        if (!toggle->button && toggle->buttonTransform)
            toggle->button = toggle->buttonTransform->GetComponent<Button>();
    Place(music, IsMusicActive());
    Place(sfx, IsSFXActive());
    Place(vibro, IsVibroActive());
}

void SettingsBlock::Place(Toggle& toggle, bool on) {
    Transform* knob = toggle.buttonTransform.Get();
    if (knob) {
        // A slide still running would go on moving the knob after it has been placed.
        Tweens::Kill(knob);
        if (Transform* anchor = (on ? toggle.onTransform : toggle.offTransform).Get())
            knob->SetPosition(anchor->position());
        if (auto* image = knob->GetComponent<Image>()) {
            // The colour tween runs on the image, not on the knob, so it needs a kill of its own.
            Tweens::Kill(image);
            image->SetColor(on ? activeColor : disabledColor);
        }
    }
    SetIcons(toggle, on);
}

void SettingsBlock::Slide(Toggle& toggle, bool on) {
    SoundEventConfig* sound = on ? onConfig : offConfig;
    if (SoundEventReceiver* sounds = Game::UiSoundEventReceiver()) sounds->Play(sound);
    if (Transform* knob = toggle.buttonTransform.Get()) {
        // Without this, two quick presses would leave two moves pulling the knob towards opposite
        // anchors.
        Tweens::Kill(knob);
        if (Transform* anchor = (on ? toggle.onTransform : toggle.offTransform).Get())
            Tweens::MoveTo(knob, anchor->position(), transitionTime).SetRealTime();
        if (auto* image = knob->GetComponent<Image>()) {
            Tweens::Kill(image);
            // Real time lets the change finish even while the game's time scale is 0.
            Tweens::ColorTo(image, on ? activeColor : disabledColor, transitionTime).SetRealTime();
        }
    }
    SetIcons(toggle, on);
}

void SettingsBlock::SetIcons(const Toggle& toggle, bool on) {
    if (toggle.activeIcon) toggle.activeIcon->SetActive(on);
    if (toggle.inactiveIcon) toggle.inactiveIcon->SetActive(!on);
}

void SettingsBlock::ChangeMusicState() {
    GameSettings* settings = Settings();
    if (!settings) return;
    settings->SetMusicEnabled(!settings->IsMusicEnabled());
    // Reads the value back from the settings, so the knob follows what they hold after the write.
    Slide(music, settings->IsMusicEnabled());
}

void SettingsBlock::ChangeSFXState() {
    GameSettings* settings = Settings();
    if (!settings) return;
    settings->SetSfxEnabled(!settings->IsSfxEnabled());
    Slide(sfx, settings->IsSfxEnabled());
}

void SettingsBlock::ChangeVibrationState() {
    GameSettings* settings = Settings();
    if (!settings) return;
    settings->SetVibroEnabled(!settings->IsVibroEnabled());
    Slide(vibro, settings->IsVibroEnabled());
}
