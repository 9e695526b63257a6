#pragma once

// A bonus that an offer widget grants once its rewarded advertisement was watched.
class IAdvertisementBonus {
public:
    virtual ~IAdvertisementBonus() = default;
    virtual bool BonusActive() const = 0;
    virtual void ApplyAdvertisement() = 0;
};
