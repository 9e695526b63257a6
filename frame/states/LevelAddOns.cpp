/*
 * Holds the one shared registry, built on the first call to Get.
 */
#include "frame/states/LevelAddOns.h"

LevelAddOns& LevelAddOns::Get() {
    static LevelAddOns addOns;
    return addOns;
}
