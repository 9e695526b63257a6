#pragma once
#include "platform/core/Component.h"

// Opens the advertising network's privacy-policy page (its address is a kit setting) in the system browser.
class PrivacyPolicyButton : public platform::Component {
public:
    void OpenPrivacyPolicy();
};
