/*
 * Builds chains backwards by recursion: a quest is put at the front of its chain, then its child
 * builders put their quests in front of it. The two generating methods alternate, one inserting
 * and the other setting the generation type and sending a changed copy of the request to each
 * child builder. The recursion ends where a builder cannot generate, makes nothing or has no
 * children.
 */
#include "quests/QuestGeneratorExtensions.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "quests/IQuestBuilder.h"
#include "quests/QuestsChain.h"
#include "quests/kinds/BaseQuest.h"

#include <algorithm>

void QuestGeneratorExtensions::GenerateQuests(IQuestBuilder* builder, const QuestGenerationData& generationData,
                                              const GenerateQuestImpl& generateMethod) {
    if (!builder || !builder->AbleGenerateQuest(generationData)) return;
    std::optional<QuestList> list = generateMethod(generationData);
    if (!list) return;
    for (const std::shared_ptr<BaseQuest>& quest : *list) {
        if (!quest) continue;
        // This comes before the chain check, so a quest that ends up in no chain is kept alive
        // too.
        if (generationData.MadeQuests) generationData.MadeQuests->push_back(quest);
        std::shared_ptr<QuestsChain> target = generationData.TargetChain;
        const ::QuestInsertionType insertion = builder->QuestInsertionType();
        if (generationData.QuestChains && insertion != ::QuestInsertionType::Default) {
            QuestChainList& chains = *generationData.QuestChains;
            // The request's chain is searched again for each quest because inserting shifts
            // positions. If it is not in the list, the new chain goes to the end. With
            // NewChainAfter, two quests made for T give T, second, first.
            auto at = std::find(chains.begin(), chains.end(), generationData.TargetChain);
            if (at != chains.end() && insertion == ::QuestInsertionType::NewChainAfter) ++at;
            target = *chains.insert(at, std::make_shared<QuestsChain>());
        }
        if (!target) continue;
        // Root A gives [A]; its child B then gives [B, A]. A second quest from the same list lands
        // before both.
        target->Quests.insert(target->Quests.begin(), quest);
        QuestGenerationData childData = generationData;
        childData.TargetChain = target;
        GenerateChildQuests(builder, childData, quest.get());
    }
}

void QuestGeneratorExtensions::GenerateChildQuests(IQuestBuilder* builder, QuestGenerationData generationData,
                                                   BaseQuest* parentQuest) {
    if (!parentQuest) return;
    // The type is set even when the request asks for no child quests.
    parentQuest->SetQuestGenerationType(builder->GetQuestGenerationType(generationData));
    if (!generationData.GenerateChildQuests || !parentQuest->QuestBuilder()) return;
    for (IQuestBuilder* child : parentQuest->QuestBuilder()->ChildQuestBuilders()) {
        if (!child) continue;
        QuestGenerationData data = generationData;
        data.ParentQuest = parentQuest;
        data.ThingConfig = parentQuest->ThingConfig();
        data.DestinationValue = parentQuest->QuestDestinationValue();
        child->GenerateQuests(data);
    }
}

std::string QuestGeneratorExtensions::TryGetQuestDebugName(const IQuestBuilder* builder) {
    if (!builder) return "Null";
    // A component is tested first, so it answers with its game object's name or "NaN", never by
    // the object branch.
    if (const auto* component = dynamic_cast<const platform::Component*>(builder))
        return component->gameObject() ? component->gameObject()->Name() : "NaN";
    if (const auto* object = dynamic_cast<const platform::Object*>(builder)) return object->Name();
    return "NaN";
}
