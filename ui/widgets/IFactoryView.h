#pragma once

// A factory as the upgrade cards read it: whether a level has one.
class IFactoryView {
public:
    virtual ~IFactoryView() = default;
};
