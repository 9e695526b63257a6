#pragma once

// The estimate for one kind of thing: factory steps behind it, the item multiplier reached and seconds per item.
struct ThingTiming {
    int Layer = 0;
    int CurrentItems = 1;
    float TimePerItem = 0;

    ThingTiming() = default;
    ThingTiming(int layer, float timePerThing) : Layer(layer), TimePerItem(timePerThing) {}
};
