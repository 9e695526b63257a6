/*
 * Reads the keys and secrets from the kit settings and starts the kit with the Android key. The
 * settings can be read before init, because the first Instance() call already constructs the kit
 * with them loaded.
 */
#include "frame/kit/TovikApp.h"

#include "frame/kit/TovikConfig.h"
#include "frame/kit/VxManager.h"
#include "platform/services/KitStandIn.h"

std::string TovikApp::AndroidAppKey() {
    return VxManager::Instance().Kit().Settings().androidAppKey;
}
std::string TovikApp::AndroidAppSecret() {
    return VxManager::Instance().Kit().Settings().androidAppSecret;
}
std::string TovikApp::IosAppKey() {
    return VxManager::Instance().Kit().Settings().iosAppKey;
}
std::string TovikApp::IosAppSecret() {
    return VxManager::Instance().Kit().Settings().iosAppSecret;
}

void TovikApp::init() {
    TovikConfig config;
    config.appKey = AndroidAppKey();
    config.overrideSystemLanguage = "English";
    config.overrideAnalyticSegment = -1;
    VxManager::Instance().Initialize(config);
}
