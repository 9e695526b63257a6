/*
 * Plays and stops the pulley's sparks, passing over empty slots in the list, and swaps its look.
 */
#include "world/traversal/RolledBungiePart.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/render/ParticleSystem.h"

BLOCKYARD_REGISTER(RolledBungiePart);

void RolledBungiePart::PlaySparkFX() {
    for (const platform::Ref<platform::ParticleSystem>& sparks : bungieSparks)
        if (sparks) sparks->Play();
}

void RolledBungiePart::StopSparkFX() {
    for (const platform::Ref<platform::ParticleSystem>& sparks : bungieSparks)
        if (sparks) sparks->Stop();
}

// A null look keeps the present visual. Otherwise the old one goes first, and with no anchor the
// new one hangs under this object.
void RolledBungiePart::SetNewVisual(platform::Template* look) {
    if (!look) return;
    if (visual) platform::Destroy(visual.Get());
    visual = platform::Instantiate(look, visualAnchor ? visualAnchor.Get() : transform());
}
