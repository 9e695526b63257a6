#pragma once

class ThingConfig;

// How many things a pattern shall require for one kind, whatever its number of nodes of that kind.
struct IncreasedCoefficientEditor {
    ::ThingConfig* Thing = nullptr;
    int Value = 0;

    IncreasedCoefficientEditor() = default;
    IncreasedCoefficientEditor(::ThingConfig* thing, int value) : Thing(thing), Value(value) {}

    template <class V>
    void Fields(V& v) {
        v("Thing", Thing);
        v("Value", Value);
    }
};
