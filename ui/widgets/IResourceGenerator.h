#pragma once

namespace platform {
class Sprite;
}

// A source of things that a rewarded advertisement fills: a resource generator or the reseller.
class IResourceGenerator {
public:
    virtual ~IResourceGenerator() = default;
    virtual int ItemsPerAsk() const = 0;
    // The picture of what it gives; none for no icon.
    virtual platform::Sprite* Icon() const = 0;
    virtual bool AbleAddThings() const = 0;
    virtual void AddThings() = 0;
};
