#pragma once
#include <functional>
#include <string_view>

class ThingConfig;

// One kind a construction site still counts, as its counter widget shows it.
struct ThingToBring {
    ThingConfig* kind = nullptr;
    std::string_view icon;  // the kind's sprite name
    int emptyNodes = 0;
    int things = 0;       // things still to bring for the empty nodes
    bool allowed = true;  // the site takes the kind now
};

// What a construction site still waits for, read by its counter widget.
class IThingsToBring {
public:
    using Visitor = std::function<void(const ThingToBring&)>;
    virtual ~IThingsToBring() = default;
    // Every kind the site still counts, in its fixed order.
    virtual void VisitThingsToBring(const Visitor& visit) const = 0;
};
