#pragma once

// A carrier's memory of the kind it mined last, paid back after an interstitial; a factory clears it.
class IAdsMiningItemHolder {
public:
    virtual ~IAdsMiningItemHolder() = default;
    virtual void ClearAdsMiningItem() = 0;
};
