/*
 * Picks the remark's line and picture independently at random each time the panel is shown, once
 * the base panel's own Show has run.
 */
#include "bridgerace/panels/BridgeDeathCommentPanel.h"

#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

BLOCKYARD_REGISTER(BridgeDeathCommentPanel);

void BridgeDeathCommentPanel::Show() {
    AnimatedPanel::Show();
    // Every entry may come up, the last one included.
    if (text && !texts.empty()) text->SetText(texts[platform::Random::Range(0, static_cast<int>(texts.size()))]);
    // An empty list leaves the image's current sprite as it is.
    if (mainImage && !sprites.empty())
        mainImage->sprite = sprites[platform::Random::Range(0, static_cast<int>(sprites.size()))];
}
