/*
 * Turns a zero-based place into its authored line, and hides the text object when the list has
 * none for that place.
 */
#include "bridgerace/panels/BridgeRaceFinishPanel.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

BLOCKYARD_REGISTER(BridgeRaceFinishPanel);

void BridgeRaceFinishPanel::ShowPlace(int place) {
    if (!placeText) return;
    // With three lines, places 0 to 2 are shown while -1 and 3 hide the text.
    const bool known = place >= 0 && place < static_cast<int>(placeTexts.size());
    placeText->gameObject()->SetActive(known);
    if (known) placeText->SetText(placeTexts[place]);
}
