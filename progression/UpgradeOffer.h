#pragma once

class CharacterUpgradeElement;
class UpgradeCharacteristicsInfo;

// What an upgrade card offers for the next level: its price and gain, whether the balance covers the price, and
// whether the card sells it for a rewarded advertisement instead (money short while upgrade advertisements are on).
struct UpgradeOffer {
    bool MaxLevel = false;
    int Cost = 0;
    float Gain = 0;
    bool Affordable = false;
    bool ForAdvertisement = false;

    bool UsesMoney() const { return !ForAdvertisement; }

    // The offer for the element's next level at the player's balance now.
    static UpgradeOffer Of(const CharacterUpgradeElement& element, const UpgradeCharacteristicsInfo& info);
};
