/*
 * Loads a boost's time settings from its config and logs configs that do not fit. Initialize calls
 * the virtual Refresh, so a kind's own override runs too.
 */
#include "progression/boosts/BaseAspect.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "progression/boosts/AspectConfig.h"

void BaseAspect::Initialize(AspectConfig* config, platform::GameObject* owner) {
    Owner = owner;
    if (config && config->AspectType() == AspectType()) {
        Refresh(config);
        return;
    }
    platform::Log::Error("Wrong aspect config! My type is {0}, config type = {1}", AspectTypeName(AspectType()),
                         config ? AspectTypeName(config->AspectType()) : std::string("none"));
}

void BaseAspect::Refresh(AspectConfig* config) {
    // Restarts the count instead of adding to it: 10 seconds left of 60 become 60 again. The
    // config must not be null.
    MaxDuration = config->Duration();
    CurrentDuration = config->Duration();
    IsInfinite = config->IsInfinite();
}

void BaseAspect::ReportMismatch(AspectConfig* config) {
    std::string name = config ? platform::Resources::NameOf(config) : "none";
    platform::Log::Error("Mistmatch casting type of config! {0}", name);
}
