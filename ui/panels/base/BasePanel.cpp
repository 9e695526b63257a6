/*
 * Opens and closes a panel by switching its whole object.
 */
#include "ui/panels/base/BasePanel.h"

#include "platform/core/GameObject.h"

void BasePanel::Activate() {
    gameObject()->SetActive(true);
}

void BasePanel::Deactivate() {
    gameObject()->SetActive(false);
}
