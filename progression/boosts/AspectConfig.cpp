/*
 * Gives the effect line without arguments; kinds whose text needs a number override it.
 */
#include "progression/boosts/AspectConfig.h"

#include "frame/kit/Tovik.h"

std::string AspectConfig::GetMultiplyDescriptionText() const {
    return Tovik::getLocalizedString(MultiplyDescriptionText);
}
