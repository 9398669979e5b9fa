/*
 * Shows the quest's random rewards as treasures that open one after another. Init builds one entry
 * per reward and starts the state machine: State_Open hides the entries and opens them by elapsed
 * time, State_Exit waits for OK, and State_End is what IsEnd reports. Update also runs a separate
 * timer per entry for its texts, so these still appear after the machine has left State_Open.
 * OnClick_OK either hurries the opening or ends the stage, depending on the state.
 */
#include "quest/result/QuestUIResult_Item.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "home/HomeWindowUtil.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "ui/AllSE.h"
#include "ui/SoundManager.h"
#include "ui/UIFactory.h"

using W = HomeWindowUtil;

void QuestUIResult_Item::ResultRewardIconObject::Init(engine::GameObject* text_top,
                                                      engine::GameObject* text_bottom,
                                                      engine::GameObject* treasure, eObjectType reward_type) {
    textTop = text_top;
    textBottom = text_bottom;
    treasureIconObj = treasure;
    type = reward_type;
    // The Animator is held off so that the opening does not play on creation; OpenTreasure enables
    // it.
    if (treasure)
        if (auto* animator = treasure->GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

// Objects that are missing or already gone are skipped, so an entry without a treasure or a text
// still works.
void QuestUIResult_Item::ResultRewardIconObject::SetActive(bool active) {
    for (auto* ref : {&textTop, &textBottom, &treasureIconObj})
        if (engine::GameObject* go = ref->Get()) go->SetActive(active);
}

void QuestUIResult_Item::ResultRewardIconObject::OpenTreasure() {
    if (engine::GameObject* treasure = treasureIconObj.Get()) {
        treasure->SetActive(true);
        if (auto* animator = treasure->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    }
    // The sound follows the reward's type, whereas Init picks the treasure's look from the
    // category and subcategory.
    openSound = type == eObjectType::Monster ? AllSE::QUEST_EGG_OPEN : AllSE::QUEST_TREASURE_OPEN;
    SoundManager::PlaySE(openSound, false);
}

// Both parameters are ignored: the rewards come from QuestTemporaryPlayerInfo.
void QuestUIResult_Item::Init(const PlayerInfo&, const FinishQuestResponse&) {
    engine::Transform* parent = transform()->Find("Item/Content");
    m_IconParent = parent ? parent : transform();
    for (const auto& reward : QuestTemporaryPlayerInfo::GetResultRewardInfo()) {
        engine::GameObject* entry = engine::Template::Instantiate(prefResultRewardIcon, m_IconParent.Get());
        // A reward whose entry cannot be made is left out of the list, so it takes up no opening
        // interval either.
        if (!entry) continue;
        // The egg category wins over the subcategory. Of the rest, a nonzero subcategory gives
        // gold and zero gives silver.
        TreasureIconObjType kind = TreasureIconObjType::TreasureSilver;
        if (reward.category == eQuestRandomRewardCategory::Egg)
            kind = TreasureIconObjType::Egg;
        else if (reward.subCategory != 0)
            kind = TreasureIconObjType::TreasureGold;
        engine::GameObject* iconPlace = W::Child(entry, "Icon");
        const size_t k = static_cast<size_t>(kind);
        // The template list is a setting and may be shorter than the enum, so the index is checked
        // and the entry then goes without a treasure.
        engine::GameObject* treasure =
            k < prefTreasureIconObj.size()
                ? engine::Template::Instantiate(prefTreasureIconObj[k],
                                                iconPlace ? iconPlace->GetTransform() : entry->GetTransform())
                : nullptr;
        ResultRewardIconObject record;
        record.Init(W::Child(entry, "TextTop"), W::Child(entry, "TextBottom"), treasure, reward.rewardType);
        // A monster shows no count. For other types the name argument is left empty, so only the
        // number is filled in.
        W::SetText(entry, "TextBottom",
                   reward.rewardType == eObjectType::Monster
                       ? std::string()
                       : engine::Format(TextManager::GetText(AllText::QuestResultPlayerRewardNameAndNum), "",
                                        reward.rewardNum));
        // Copied into locals so that the click callback captures plain values and does not depend
        // on the loop's reward.
        const eObjectType type = reward.rewardType;
        const int id = reward.rewardID;
        if (engine::GameObject* icon = UIFactory::Instance()->MakeObjectIcon(
                type, id, nullptr, [type, id] { UIFactory::Instance()->ShowObjectDescription(type, id); }))
            if (engine::GameObject* link = W::FindDeep(treasure, "link_item"))
                icon->GetTransform()->SetParent(link->GetTransform(), false);
        W::SetText(entry, "TextTop", "");
        m_ResultRewardIcon.push_back(std::move(record));
    }
    // State_Open counts the entries, so the machine is started only after the list is complete.
    m_FSM.Init(Of<&QuestUIResult_Item::State_Open>());
}

void QuestUIResult_Item::Update() {
    // Each opening shows its texts a second after it began, whatever the state.
    const float now = GlobalMgr::GetTime();
    for (ResultRewardIconObject& entry : m_ResultRewardIcon)
        if (entry.openedAt >= 0.0f && !entry.shown && now - entry.openedAt >= kTextDelaySec) {
            entry.SetActive(true);
            entry.shown = true;
        }
    m_FSM.Update();
}

void QuestUIResult_Item::OnClick_OK() {
    // While treasures are opening, the clock jumps to the time of the last one: with 6 entries
    // m_Sec becomes 1.5, and the next pass computes 1.5 * 4 = 6 and opens all that remain. A
    // second press, in State_Exit, ends the stage.
    if (Is<&QuestUIResult_Item::State_Open>())
        m_Sec = static_cast<float>(m_ResultRewardIcon.size()) * INTERVAL_SEC;
    else if (Is<&QuestUIResult_Item::State_Exit>())
        m_FSM.ChangeState(Of<&QuestUIResult_Item::State_End>());
}

void QuestUIResult_Item::State_Open(Case c) {
    const int count = static_cast<int>(m_ResultRewardIcon.size());
    if (c == Case::Init) {
        if (count == 0) {
            // Nothing was found: the stage ends without waiting for OK.
            m_FSM.ChangeStateImmediate(Of<&QuestUIResult_Item::State_Exit>());
            m_FSM.ChangeState(Of<&QuestUIResult_Item::State_End>());
            return;
        }
        // Hides the treasures along with the texts; OpenTreasure brings back the treasure alone,
        // and Update the texts later.
        for (ResultRewardIconObject& entry : m_ResultRewardIcon) entry.SetActive(false);
        m_Sec = 0.0f;
        m_Idx = 0;
    } else if (c == Case::Exec) {
        m_Sec += GlobalMgr::GetDeltaTime();
        // The count due is derived from the total time, so a slow frame catches up: at 0.6 s, 2.4
        // is cut to 2 open treasures. The first opens at 0.25 s, and the cap keeps m_Idx inside
        // the list.
        const int n = std::min(static_cast<int>(m_Sec * 4.0f), count);
        for (; m_Idx < n; ++m_Idx) {
            ResultRewardIconObject& entry = m_ResultRewardIcon[static_cast<size_t>(m_Idx)];
            entry.OpenTreasure();
            entry.openedAt = GlobalMgr::GetTime();
        }
        // Reached in the same pass that opens the last treasure, so its texts are still to come
        // when State_Exit begins.
        if (n == count) m_FSM.ChangeState(Of<&QuestUIResult_Item::State_Exit>());
    }
}

void QuestUIResult_Item::State_Exit(Case) {}
void QuestUIResult_Item::State_End(Case) {}
