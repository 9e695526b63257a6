#pragma once
#include "platform/core/Resources.h"
#include "progression/boosts/AspectType.h"

#include <memory>
#include <string>

class BaseAspect;
namespace platform {
class GameObject;
}

// The authored settings of one boost kind and variant; it makes the boost objects of its kind.
class AspectConfig : public platform::DataAsset {
public:
    float duration = 60;
    bool isInfinite = true;
    std::string DescriptionName;
    std::string DescriptionText;
    std::string MultiplyDescriptionText;
    platform::Template* CameraObject = nullptr;

    template <class V>
    void Fields(V& v) {
        v("duration", duration);
        v("isInfinite", isInfinite);
        v("DescriptionName", DescriptionName);
        v("DescriptionText", DescriptionText);
        v("MultiplyDescriptionText", MultiplyDescriptionText);
        v("CameraObject", CameraObject);
    }

    virtual ::AspectType AspectType() const = 0;
    virtual float Duration() const { return duration; }
    virtual bool IsInfinite() const { return isInfinite; }
    // The localised effect line.
    virtual std::string GetMultiplyDescriptionText() const;
    // A new boost of the kind for the character object, refreshed from config.
    virtual std::unique_ptr<BaseAspect> GenerateAspect(AspectConfig* config, platform::GameObject* owner) const = 0;
    // The offer's name for analytics.
    virtual std::string GetAdsName() const = 0;

protected:
    // A switched-on remote record (null when off) replaces the config's own duration and infinite switch.
    template <class Remote>
    float DurationOr(const Remote* remote) const {
        return remote ? remote->duration : duration;
    }
    template <class Remote>
    bool IsInfiniteOr(const Remote* remote) const {
        return remote ? remote->infinite : isInfinite;
    }
};
