/*
 * Shows what the cleared quest brought the player: a gauge that counts from the old rank
 * experience and money to the new, notices about a higher rank or limits, then rows with the
 * rewards. Init compares the record from before the finish with the live one and fills
 * m_UpdateData, from which UpdateGauge draws each frame. The states wait for the gauge's opening
 * animation, count for one second, show the rewards and end. OnClick_OK first completes the count
 * and then moves on, and the reward rows stay until a click.
 */
#include "quest/result/QuestUIResult_Achieve.h"

#include <algorithm>

#include "battle/scene/ResultItemListController.h"
#include "data/ItemLogic.h"
#include "data/MonsterLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerLogic.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "home/HomeWindowUtil.h"
#include "quest/runtime/QuestDataManager.h"
#include "ui/AllSE.h"
#include "ui/SoundManager.h"
#include "ui/UIFactory.h"
#include "ui/UISetupObject.h"

using W = HomeWindowUtil;

namespace {

const std::string& Txt(std::string_view key) {
    return TextManager::GetText(key);
}

int FriendLimit(const PlayerInfo& live, int rank) {
    // A rank without master data adds nothing. With 5 extra places and a rank maximum of 30, the
    // limit is 35.
    const auto master = PlayerDataManager::Instance()->GetPlayerRankMasterInfo(rank);
    return live.expandFriendNum + (master ? master->maxFriendNum : 0);
}

}  // namespace

engine::GameObject* QuestUIResult_Achieve::GaugeUI() const {
    return m_UIPlayerGauge ? m_UIPlayerGauge->UIObject() : nullptr;
}

std::string QuestUIResult_Achieve::MessageText() const {
    return W::GetText(m_MessageText.Get(), "");
}

bool QuestUIResult_Achieve::IsMessageShown() const {
    return m_MessageText && m_MessageText->activeSelf();
}

void QuestUIResult_Achieve::Init(const PlayerInfo& prev_player_info, const FinishQuestResponse& response) {
    if (engine::Transform* t = transform()->Find(objUIPlayerGauge))
        m_UIPlayerGauge = t->gameObject()->GetComponent<UISetupObject>();
    if (engine::Transform* t = transform()->Find(objUIMessageText)) m_MessageText = t->gameObject();
    const auto live = PlayerDataManager::Instance()->GetPlayerInfo();
    // Without a live record both sides are the same, so the gauge stands still and no notice is
    // written.
    const PlayerInfo& after = live ? *live : prev_player_info;
    PlayerUpdateData& d = m_UpdateData;
    d.baseRankExp = prev_player_info.rankExp;
    d.nextRankExp = after.rankExp;
    d.baseRank = prev_player_info.rank;
    d.nextRank = after.rank;
    d.baseGM = prev_player_info.gm;
    d.nextGM = after.gm;
    d.basePartyCost = prev_player_info.maxPartyCost;
    d.nextPartyCost = after.maxPartyCost;
    // Both limits use the extra places of the same record, so a difference between them can come
    // only from the rank.
    d.baseFriendNum = FriendLimit(after, d.baseRank);
    d.nextFriendNum = FriendLimit(after, d.nextRank);
    d.updateItemInfo = response.updatedPlayerItemInfoList;

    // One line per thing that rose, each ended by a line break. The text remains empty when
    // nothing rose. A rise from rank 4 to 5 alone gives two lines, the new rank and the recovery.
    std::string notice;
    if (d.nextRank > d.baseRank) {
        notice += engine::Format(Txt(AllText::QuestResultPlayerRankUp), d.nextRank) + "\n";
        notice += Txt(AllText::QuestResultPlayerBPRecover) + "\n";
    }
    if (d.nextPartyCost > d.basePartyCost)
        notice += engine::Format(Txt(AllText::QuestResultPlayerPartyCostUp), d.nextPartyCost) + "\n";
    if (d.nextFriendNum > d.baseFriendNum)
        notice += engine::Format(Txt(AllText::QuestResultPlayerFriendNumUp), d.nextFriendNum) + "\n";
    W::SetText(m_MessageText.Get(), "", notice);
    // The notice is written now but stays hidden until the count in State_PlayerRankUp is
    // complete.
    if (engine::GameObject* text = m_MessageText.Get()) text->SetActive(false);

    m_RankUpObj = Util::FindChild(GaugeUI(), "rankup");
    if (engine::GameObject* rankup = m_RankUpObj.Get()) rankup->SetActive(false);
    m_PrevRank = d.baseRank;
    // Draws the starting values so that they are already there while State_Init waits. It reads
    // m_UpdateData, m_PrevRank and m_RankUpObj, so those have to be set before this call.
    UpdateGauge(0.0f);

    // The IDs and the supporter's details are kept for State_Item, which runs after the reference
    // to the record is gone.
    m_QuestID = prev_player_info.questID;
    m_QuestFriendRewardID = prev_player_info.questFriendRewardID;
    if (const auto supporter = prev_player_info.supporterInfo()) {
        m_IsFriend = supporter->isFriend;
        m_FriendName = supporter->name;
    }
    m_FSM.Init(Of<&QuestUIResult_Achieve::State_Init>());
}

void QuestUIResult_Achieve::Update() {
    m_FSM.Update();
}

void QuestUIResult_Achieve::OnClick_OK() {
    // Clicks count in two states only; while the gauge is opening, or after the end, they do
    // nothing.
    if (Is<&QuestUIResult_Achieve::State_Item>()) {
        m_FSM.ChangeState(Of<&QuestUIResult_Achieve::State_End>());
    } else if (Is<&QuestUIResult_Achieve::State_PlayerRankUp>()) {
        // A click during the count jumps to its end, and the next Exec draws the final values and
        // shows the notice. A click after that goes on to the rewards.
        if (m_Sec < 1.0f)
            m_Sec = 1.0f;
        else
            m_FSM.ChangeState(Of<&QuestUIResult_Achieve::State_Item>());
    }
}

void QuestUIResult_Achieve::UpdateGauge(float t) {
    const PlayerUpdateData& d = m_UpdateData;
    engine::GameObject* ui = GaugeUI();
    // The experience at time t, from 0 to 1, on a straight line. With 100 before and 260 after, t
    // = 0.5 gives 180. At t = 1 the result is exactly nextRankExp, which the comparison for the
    // sound below relies on.
    const double r = d.baseRankExp + (d.nextRankExp - d.baseRankExp) * static_cast<double>(t);
    const auto cur = PlayerLogic::GetPlayerRankMasterInfoWithRankExp(static_cast<int>(r));
    const auto nxt = cur ? PlayerDataManager::Instance()->GetPlayerRankMasterInfo(cur->rank + 1) : nullptr;
    // The bars lie inside their frame, not directly under the gauge object.
    auto scale = [&](const char* name, float x) {
        if (engine::GameObject* bar = W::FindDeep(ui, name))
            bar->GetTransform()->SetLocalScale(engine::Vector3(x, 1, 1));
    };
    // Both bars are measured within the rank reached so far. With ranks starting at 0, 200 and
    // 400, an r of 180 fills bar to 0.9; at 260 the next rank applies and bar stands at 60 / 200 =
    // 0.3.
    if (cur && nxt) {
        const double span = nxt->rankExp - cur->rankExp;
        scale("bar", span > 0 ? static_cast<float>((r - cur->rankExp) / span) : 1.0f);
        // This bar marks where the count will end. It is full while a further rank is still to
        // come, and shows the final share once the last rank is reached. A span of 0 also gives a
        // full bar, which avoids a division by zero.
        scale("bar_plus", cur->rank == d.nextRank && span > 0
                              ? static_cast<float>((d.nextRankExp - cur->rankExp) / span)
                              : 1.0f);
        if (!m_GaugeSEFlag) {
            // The value 1.1 makes this test fail on later calls, so the sound is not started again
            // each frame. State_PlayerRankUp sets the time back to 0 on entry, which lets the
            // sound start with the count.
            if (m_GaugeTime - 1.0f < 0.0f) {
                SoundManager::PlaySE(AllSE::COMMON_GAUGECOUNT, false);
                m_GaugeTime = 1.1f;
            }
            if (r == static_cast<double>(d.nextRankExp)) m_GaugeSEFlag = true;
        }
        W::SetText(
            ui, "Text_exp_02",
            engine::Format(Txt(AllText::QuestResultPlayerExpNum), static_cast<int>(r - cur->rankExp), span));
        // m_PrevRank moves straight to the current rank, so passing two ranks within one frame
        // plays a single sound.
        if (cur->rank > m_PrevRank) {
            m_PrevRank = cur->rank;
            SoundManager::PlaySE(AllSE::COMMON_LVUP, false);
            ++m_LvUpSounds;
            if (engine::GameObject* rankup = m_RankUpObj.Get()) rankup->SetActive(true);
        }
    } else {
        // With no next rank to measure against, the bars are full and the total experience is
        // shown at once, without counting.
        scale("bar", 1.0f);
        scale("bar_plus", 1.0f);
        W::SetText(ui, "Text_exp_02", std::to_string(d.nextRankExp));
    }
    // Calculated in double because a float cannot hold every whole number above 16777216.
    const int gm = static_cast<int>(d.baseGM + (d.nextGM - d.baseGM) * static_cast<double>(t));
    W::SetText(ui, "Text_J_02", engine::Format(Txt(AllText::QuestResultPlayerGMNum), gm, d.nextGM));
}

// Builds one reward row at height y under this stage. It returns null when the row cannot be
// created, and the caller then leaves the row out.
ResultItemListController* QuestUIResult_Achieve::MakeRow(const QuestRewardMasterInfo& reward, float y) {
    ResultItemListController* row = ResultRowController::Create<ResultItemListController>(
        objQuestClearItem, transform(), engine::Vector3(0.0f, y, 0.0f));
    if (!row) return nullptr;
    row->SetHousakuMessageVisible(false);
    const eObjectType type = reward.objectType;
    const int id = reward.objectID;
    // The click handler captures type and id by value, so it does not depend on the reward
    // reference after this call.
    if (engine::GameObject* icon = UIFactory::Instance()->MakeObjectIcon(
            type, id, nullptr, [type, id] { UIFactory::Instance()->ShowObjectDescription(type, id); }))
        if (engine::Transform* root = row->itemIconRoot()) icon->GetTransform()->SetParent(root, false);
    const int n = reward.objectNum;
    switch (type) {
        case eObjectType::Item:
            if (const auto item = ItemLogic::GetItemMasterInfo(id)) row->SetItemName(item->name);
            row->SetItemNumText(engine::Format(Txt(AllText::CommonRMFormat), n));
            break;
        case eObjectType::Monster:
            if (const auto monster = MonsterLogic::GetMonsterMasterInfo(id)) row->SetItemName(monster->name);
            row->SetItemNumText(engine::Format(Txt(AllText::CommonRMFormat), n));
            break;
        case eObjectType::GM:
            row->SetItemName(Txt(AllText::ShopGoldName));
            row->SetItemNumText(engine::Format(Txt(AllText::FarmExpansionG), n));
            break;
        case eObjectType::RM:
            row->SetItemName(Txt(AllText::ShopStoneName));
            row->SetItemNumText(engine::Format(Txt(AllText::CommonRMFormat), n));
            break;
        case eObjectType::Ring:
            row->SetItemName(Txt(AllText::CommonRing));
            row->SetItemNumText(engine::Format(Txt(AllText::CommonRingFormat), n));
            break;
        // Other types still get their icon, but no name or amount is set here.
        default:
            break;
    }
    row->SetItemCategoryName("");
    return row;
}

void QuestUIResult_Achieve::State_Init(Case c) {
    if (c != Case::Exec) return;
    engine::GameObject* ui = GaugeUI();
    const auto* animator = ui ? ui->GetComponent<engine::Animator>() : nullptr;
    // A gauge without an animator counts as opened, so the sequence goes on without it.
    if (!animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f)
        m_FSM.ChangeState(Of<&QuestUIResult_Achieve::State_PlayerRankUp>());
}

void QuestUIResult_Achieve::State_PlayerRankUp(Case c) {
    if (c == Case::Init) {
        m_Sec = 0.0f;
        m_GaugeTime = 0.0f;
    } else if (c == Case::Exec) {
        // The cap at 1.0 keeps UpdateGauge from running past the final values and lets OnClick_OK
        // tell a finished count from a running one.
        m_Sec = std::min(m_Sec + GlobalMgr::GetDeltaTime(), 1.0f);
        UpdateGauge(m_Sec);
        // Reached through time or through a click, the end of the count is handled here alike. The
        // activeSelf test limits the activation to the first such frame.
        if (m_Sec >= 1.0f)
            if (engine::GameObject* text = m_MessageText.Get(); text && !text->activeSelf())
                text->SetActive(true);
    }
}

void QuestUIResult_Achieve::State_Item(Case c) {
    // The rows are built once on entry. Exec does nothing, so only OnClick_OK leaves this state,
    // even when no row was made.
    if (c != Case::Init) return;
    const auto quest = QuestDataManager::Instance()->GetQuestMasterInfo(m_QuestID);
    if (quest)
        if (const auto reward =
                QuestDataManager::Instance()->GetQuestAchievementRewardMasterInfo(quest->achievementRewardID))
            if (ResultItemListController* row = MakeRow(*reward, -35.0f)) {
                row->SetTitle(Txt(AllText::QuestResultPlayerRewardTitle));
                m_ItemView = row;
            }
    // The second row is for a supporter who was already a friend in the record from before the
    // finish. Its height is fixed, so it does not move up when the first row is missing.
    if (!m_IsFriend) return;
    const auto reward = QuestDataManager::Instance()->GetQuestFriendRewardMasterInfo(m_QuestFriendRewardID);
    if (!reward) return;
    if (ResultItemListController* row = MakeRow(*reward, -184.0f)) {
        row->SetTitle(Txt(AllText::QuestResultSupporterRewardTitle));
        row->SetBGType(eResultItemListBGType::Support);
        row->SetItemGetMessage(
            engine::Format(Txt(AllText::QuestResultSupporterRewardSendText), m_FriendName));
        const auto live = PlayerDataManager::Instance()->GetPlayerInfo();
        const auto supporter = live ? live->supporterInfo() : nullptr;
        // The distance comes from the live record, unlike the name above, and is 0 when that
        // record has no supporter.
        row->SetGpsVisible(supporter ? supporter->userDistanceLevel : 0, true);
        m_FriendView = row;
    }
}

// Nothing is removed here: the rows are children of this stage and go with it when the owner
// destroys it.
void QuestUIResult_Achieve::State_End(Case) {}
