#include "ui/haptics/SmartVibroController.h"

#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "ui/haptics/VibrationEventConfig.h"

namespace {
constexpr const char* VIBRO_KEY = "VIBROENBLDPRFSVL";
}

SmartVibroController::SmartVibroController() {
    auto* go = platform::GameObject::Create("[VibroBehaviour]");
    platform::DontDestroyOnLoad(go);
    behaviour_ = go;
}

void SmartVibroController::Play(VibrationEventConfig* config) {
    if (!config || platform::Prefs::GetInt(VIBRO_KEY, 0) == 0) return;
    double now = platform::Time::unscaledTimeAsDouble();
    if (last_ && last_->Priority >= config->Priority && now < lockedUntil_) return;
    last_ = config;
    lockedUntil_ = now + config->lockTime;
}
