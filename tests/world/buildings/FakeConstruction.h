/*
 * Answers a building's questions from plain fields that a test sets directly; Build is the one
 * method that also raises the built event.
 */
#pragma once
#include "economy/constructions/IBuildableConstruction.h"
#include "platform/core/Component.h"

// A construction whose state the test sets.
class FakeConstruction : public platform::Component, public IBuildableConstruction {
public:
    bool built = false;
    bool builtByDefault = false;
    ThingCounts remains;

    void Build() {
        // Set before the event is raised, so a listener that asks IsBuilt during the call already
        // gets true. A second call raises the event again.
        built = true;
        onBuilt.Raise();
    }

    bool IsCompleted() const override { return built; }
    bool IsBuilt() const override { return built; }
    bool BuiltByDefault() const override { return builtByDefault; }
    platform::Event<>& OnBuilt() override { return onBuilt; }
    platform::Event<ThingConfig*>& OnThingPlaced() override { return onThingPlaced; }
    ThingCounts RemainsToBringThingCount() const override { return remains; }
    ThingCounts TotalThingCount() const override { return remains; }
    TokenBool& IsLocked() override { return locked; }
    bool IsHideaded() const override { return hidden; }
    void SetIsHideaded(bool value) override { hidden = value; }
    int QuestDestinationValue() const override { return 3; }
    int QuestCurrentValue() const override { return built ? 3 : 1; }

    TokenBool locked{false, TokenBool::ResultCalculationType::OR};
    // Starts as true so that a test can tell whether something has shown the construction.
    bool hidden = true;

private:
    platform::Event<> onBuilt;
    platform::Event<ThingConfig*> onThingPlaced;
};
