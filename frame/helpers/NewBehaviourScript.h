#pragma once
#include "platform/core/Component.h"

// An empty component: a placeholder that scenes may carry.
class NewBehaviourScript : public platform::Component {};
