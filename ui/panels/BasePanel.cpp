/*
 * Shows and hides a panel by switching its game object on and off.
 */
#include "ui/panels/BasePanel.h"

#include "platform/core/GameObject.h"

void BasePanel::Activate() {
    gameObject()->SetActive(true);
}

void BasePanel::Deactivate() {
    gameObject()->SetActive(false);
}
