/*
 * Presents several constructions as one by forwarding their events and summing or combining their
 * answers. Awake collects the parts and subscribes to them; Start then applies the first locking
 * and hiding. In step-by-step mode UpdatePartsHiding runs again whenever a part is built or the
 * composite's own lock or hidden state changes, and that is how the next part opens.
 */
#include "economy/constructions/BuildableCompositeConstruction.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"

#include <algorithm>

BLOCKYARD_REGISTER(BuildableCompositeConstruction);

void BuildableCompositeConstruction::Awake() {
    for (auto& object : partConstructionObjects) {
        // Empty entries and objects without a construction are passed over, so the composite can
        // have fewer parts than the authored list.
        if (!object) continue;
        auto* part = object->GetComponent<IBuildableConstruction>();
        if (!part) continue;
        partConstructions.emplace_back(part);
        subscriptions.push_back(part->OnBuilt().Subscribe([this] { OnPartBuilt(); }));
        subscriptions.push_back(
            part->OnThingPlaced().Subscribe([this](ThingConfig* kind) { onThingPlaced.Raise(kind); }));
    }
}

void BuildableCompositeConstruction::Start() {
    lockSubscription = isLocked.OnChange.Subscribe([this](bool) { UpdatePartsHiding(); });
    UpdatePartsHiding();
}

std::vector<IBuildableConstruction*> BuildableCompositeConstruction::PartConstructions() const {
    std::vector<IBuildableConstruction*> live;
    for (const platform::Ref<IBuildableConstruction>& part : partConstructions)
        if (part) live.push_back(part.Get());
    return live;
}

bool BuildableCompositeConstruction::IsCompleted() const {
    auto parts = PartConstructions();
    // With no live parts all_of gives true, so an empty composite counts as completed, and as
    // built in the method below.
    return std::all_of(parts.begin(), parts.end(), [](IBuildableConstruction* p) { return p->IsCompleted(); });
}

bool BuildableCompositeConstruction::IsBuilt() const {
    auto parts = PartConstructions();
    return std::all_of(parts.begin(), parts.end(), [](IBuildableConstruction* p) { return p->IsBuilt(); });
}

IBuildableConstruction::ThingCounts BuildableCompositeConstruction::RemainsToBringThingCount() const {
    ThingCounts sum;
    for (IBuildableConstruction* part : PartConstructions())
        for (const auto& [kind, count] : part->RemainsToBringThingCount())
            sum[kind] += count;
    return sum;
}

IBuildableConstruction::ThingCounts BuildableCompositeConstruction::TotalThingCount() const {
    ThingCounts sum;
    for (IBuildableConstruction* part : PartConstructions())
        for (const auto& [kind, count] : part->TotalThingCount())
            sum[kind] += count;
    return sum;
}

int BuildableCompositeConstruction::QuestDestinationValue() const {
    // Never below 1, so a quest does not get a target of zero from a composite without parts.
    return std::max(1, static_cast<int>(PartConstructions().size()));
}

int BuildableCompositeConstruction::QuestCurrentValue() const {
    auto parts = PartConstructions();
    return static_cast<int>(
        std::count_if(parts.begin(), parts.end(), [](IBuildableConstruction* p) { return p->IsBuilt(); }));
}

void BuildableCompositeConstruction::SetIsHideaded(bool value) {
    if (value == isHideaded) return;
    isHideaded = value;
    UpdatePartsHiding();
}

void BuildableCompositeConstruction::OnPartBuilt() {
    // The next part opens before the event, so listeners find it already available. The event is
    // raised for each part, not once for the whole; a listener that needs the end has to ask
    // IsBuilt.
    UpdatePartsHiding();
    onBuilt.Raise();
}

void BuildableCompositeConstruction::UpdatePartsHiding() {
    if (compositionType != CompositionType::StepByStep) return;
    bool opened = false;
    // With A completed and B and C not, A and B get the composite's own lock and hidden state, B
    // sets opened, and C is locked and hidden. A completed part further along is treated like A,
    // so finished work stays visible even behind an unfinished part.
    for (IBuildableConstruction* part : PartConstructions()) {
        const bool completed = part->IsCompleted();
        if (completed || !opened) {
            part->IsLocked().SetValue(isLocked.Value(), this);
            part->SetIsHideaded(isHideaded);
            if (!completed) opened = true;
        } else {
            part->IsLocked().SetValue(true, this);
            part->SetIsHideaded(true);
        }
    }
}
