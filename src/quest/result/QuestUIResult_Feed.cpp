/*
 * Builds one window per party monster with a reaction text, an icon, the buddy experience gained
 * and a gauge. Init compares the record from before the quest with the live one, so the live
 * record must already hold the results when it runs; it writes the texts at once and then starts
 * State_Feed. Update drives the state machine, in which State_Feed moves m_Sec from 0 to 1 and
 * UpdateGauge redraws the bars from it. OnClick_OK first completes the gauge and on a later press
 * enters State_Exit, which waits for the closing animation before State_End.
 */
#include "quest/result/QuestUIResult_Feed.h"

#include <algorithm>
#include <cmath>

#include "data/MonsterLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerLogic.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "home/HomeWindowUtil.h"
#include "monster/MonsterThumbnailController.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"
#include "ui/AllSE.h"
#include "ui/SoundManager.h"
#include "ui/UIFactory.h"
#include "ui/UISetupObject.h"

using W = HomeWindowUtil;

namespace {

// Converts buddy experience to a number of cost steps and back: Count is capped at max, and Total
// gives the experience at which a step count is reached. Without a rarity record both return 0,
// which UpdateGauge ends up drawing as a full bar.
struct CostRule {
    MasterRef<MonsterRarityMasterInfo> rarity;
    int max = 0;
    int Count(int exp) const {
        if (!rarity) return 0;
        return std::min(MonsterLogic::CalcMonsterCostDownCountWithBuddyExp(exp, *rarity), max);
    }
    int Total(int count) const {
        return rarity ? MonsterLogic::CalcMonsterTotalBuddyExpWithCostDownCount(count, *rarity) : 0;
    }
};

CostRule RuleOf(const PlayerMonsterInfo& monster) {
    CostRule rule;
    if (const auto& master = monster.monsterMaster()) {
        rule.rarity = MonsterLogic::GetMonsterRarityMasterInfo(master->rarity, master->subRarity);
        rule.max = MonsterLogic::CalcMaxMonsterCostDownCountByBuddyExp(*master);
    }
    return rule;
}

engine::GameObject* UIOf(const engine::Ref<UISetupObject>& window) {
    return window ? window->UIObject() : nullptr;
}

}  // namespace

// place has to be 0 to 3, the indices of the window array.
std::string QuestUIResult_Feed::Text(int place, const std::string& path) const {
    return W::GetText(UIOf(m_MonsterFeedWind[static_cast<size_t>(place)]), path);
}

void QuestUIResult_Feed::Init(const PlayerInfo& player_info) {
    // Windows are placed under the child named Content if there is one, otherwise directly under
    // this object.
    engine::Transform* content = transform()->Find("Content");
    if (!content) content = transform();
    const auto live = PlayerDataManager::Instance()->GetPlayerInfo();
    // Both lists come from the same call, so index i means the same party place in each.
    const auto before = player_info.GetPartyMonsterInfoList(-1);
    const auto after = live ? live->GetPartyMonsterInfoList(-1) : decltype(before){};
    for (size_t i = 0; i < before.size(); ++i) {
        const auto& monster = before[i];
        // An empty place leaves its window and data unset; the later loops recognise it by the
        // missing data.
        if (!monster) continue;
        auto data = std::make_shared<MonsterFeedWindowData>();
        if (engine::GameObject* go = engine::Template::Instantiate(prefMonsterFeed, content))
            m_MonsterFeedWind[i] = go->GetComponent<UISetupObject>();
        engine::GameObject* ui = UIOf(m_MonsterFeedWind[i]);
        if (engine::GameObject* place = W::Child(ui, "link_monster"))
            if (MonsterThumbnailController* thumb = UIFactory::Instance()->MakeMonsterThumbnail()) {
                thumb->transform()->SetParent(place->GetTransform(), false);
                thumb->Init();
                thumb->SetMonsterInfo(monster.get());
                // The thumbnail is built from the earlier record, but the level shown is the one
                // after the quest.
                if (after[i]) thumb->SetLevel(after[i]->level);
            }
        const CostRule rule = RuleOf(*monster);
        data->playerMonsterID = monster->playerMonsterID;
        data->baseBuddyExp = monster->buddyExp;
        // Both start at the steps already earned. prevCostDown then rises as the gauge passes
        // further steps, while baseCostDown keeps the starting value.
        data->baseCostDown = data->prevCostDown = rule.Count(monster->buddyExp);
        data->baseCost = monster->cost;
        data->costDownObj = W::Child(ui, "2/costdown");
        m_MonsterFeedWindData[i] = data;
    }

    // How each liked the best of everything served, up to the first serving without food.
    const int feedings = QuestTemporaryPlayerInfo::CalcFeedingCount();
    const bool goodJob = QuestTemporaryPlayerInfo::IsGoodJob(1);
    for (size_t i = 0; i < m_MonsterFeedWindData.size(); ++i) {
        const auto& data = m_MonsterFeedWindData[i];
        if (!data) continue;
        std::shared_ptr<PlayerMonsterInfo> now;
        // The current record is found by ID, not by place. If there is no live record or it no
        // longer lists the monster, the earlier record stands in, which gives a gain of zero and
        // an unchanged cost.
        if (live)
            for (const auto& m : live->monsterList)
                if (m && m->playerMonsterID == data->playerMonsterID) now = m;
        if (!now) now = before[i];
        data->monsterInfo = now;
        // std::max works on the enum's values, so the result depends on their order: foods rated
        // Neutral and Like give Like. If no food is looked at, Hate remains, but the goodJob
        // branch then chooses the text first.
        eMonsterFeedPreference best = eMonsterFeedPreference::Hate;
        // Servings count from 1, slots from 0, and -1 marks a slot without food.
        for (int r = 1; r <= feedings && !QuestTemporaryPlayerInfo::IsGoodJob(r); ++r)
            for (int s = 0; s < 5; ++s)
                if (const int food = QuestTemporaryPlayerInfo::GetFeedItemID(r, s); food != -1)
                    best = std::max(best, PlayerLogic::CalcPlayerMonsterFeedPreference(*now, food));
        data->preference = best;
        data->nextBuddyExp = now->buddyExp;
        data->nextCost = now->cost;

        engine::GameObject* ui = UIOf(m_MonsterFeedWind[i]);
        W::SetActive(ui, "1", false);
        W::SetActive(ui, "2", true);
        std::string_view key = AllText::QuestResultMonsterFoodBad;
        // mark is the index into sprPreferenceIcon: 0 for goodJob, Favorite and Like, 1 for
        // Neutral, 2 for whatever is left.
        int mark = 2;
        if (goodJob) {
            key = AllText::QuestResultMonsterGoodJob, mark = 0;
        } else if (best == eMonsterFeedPreference::Favorite) {
            key = AllText::QuestResultMonsterFoodVeryGood, mark = 0;
        } else if (best == eMonsterFeedPreference::Like) {
            key = AllText::QuestResultMonsterFoodGood, mark = 0;
        } else if (best == eMonsterFeedPreference::Neutral) {
            key = AllText::QuestResultMonsterFoodNormal, mark = 1;
        }
        W::SetText(ui, "2/Text_00", TextManager::GetText(key));
        const CostRule rule = RuleOf(*now);
        // Count never exceeds max, so this means the cap is reached, whether just now or before
        // the quest. A gain from 100 to 160 then shows the two cap texts; below the cap it shows
        // 60.
        if (!goodJob && data->nextBuddyExp > data->baseBuddyExp &&
            rule.Count(data->nextBuddyExp) >= rule.max) {
            W::SetText(ui, "2/Text_01", TextManager::GetText(AllText::QuestResultMonsterCostExpMax));
            W::SetText(ui, "2/Text_02", TextManager::GetText(AllText::QuestResultMonsterManureBonus));
        } else {
            W::SetText(ui, "2/Text_01",
                       engine::Format(TextManager::GetText(AllText::QuestResultMonsterCostExpNum),
                                      data->nextBuddyExp - data->baseBuddyExp));
            // The cost is named only if it went down, for example from 10 to 9. Otherwise an empty
            // string replaces the text the template came with.
            W::SetText(ui, "2/Text_02",
                       data->nextCost < data->baseCost
                           ? engine::Format(TextManager::GetText(AllText::QuestResultMonsterCostDown),
                                            data->nextCost)
                           : std::string());
        }
        if (engine::GameObject* icon = W::Child(ui, "2/icon_ feeling"))
            if (auto* image = icon->GetComponent<engine::Image>();
                image && mark < static_cast<int>(sprPreferenceIcon.size()))
                image->sprite = sprPreferenceIcon[static_cast<size_t>(mark)];
    }
    // Started last because State_Feed works on the windows and data filled above.
    m_FSM.Init(Of<&QuestUIResult_Feed::State_Feed>());
}

void QuestUIResult_Feed::Update() {
    m_FSM.Update();
}

// While the gauge runs, a press sets m_Sec to 1 and the next Exec draws the final picture. Once
// m_Sec is 1, a press closes the windows. Presses outside State_Feed are ignored, so the closing
// cannot be started twice.
void QuestUIResult_Feed::OnClick_OK() {
    if (!Is<&QuestUIResult_Feed::State_Feed>()) return;
    if (m_Sec < 1.0f)
        m_Sec = 1.0f;
    else
        m_FSM.ChangeState(Of<&QuestUIResult_Feed::State_Exit>());
}

// t runs from 0 to 1. Take experience 100 to 300 with steps at 200 and 400: at t = 0.25 the value
// is 150, so bar is 150/200 = 0.75 and barPlus, 300/200, is cut to 1. At t = 0.75 the value is 250
// in the next step, so bar is 50/200 = 0.25 and barPlus is 100/200 = 0.5.
void QuestUIResult_Feed::UpdateGauge(float t) {
    for (size_t i = 0; i < m_MonsterFeedWindData.size(); ++i) {
        const auto& data = m_MonsterFeedWindData[i];
        if (!data || !data->monsterInfo) continue;
        engine::GameObject* ui = UIOf(m_MonsterFeedWind[i]);
        const CostRule rule = RuleOf(*data->monsterInfo);
        auto bars = [&](float bar, float plus) {
            data->bar = bar;
            data->barPlus = plus;
            if (engine::GameObject* b = W::Child(ui, "2/bar_00/bar"))
                b->GetTransform()->SetLocalScale(engine::Vector3(bar, 1, 1));
            if (engine::GameObject* b = W::Child(ui, "2/bar_00/bar_plus"))
                b->GetTransform()->SetLocalScale(engine::Vector3(plus, 1, 1));
        };
        // At the cap there is no next step to measure against, so both bars stay full and the
        // sound handling below is skipped for this monster.
        if (data->prevCostDown == rule.max) {
            bars(1.0f, 1.0f);
            continue;
        }
        // Computed in double so that t = 1 gives exactly nextBuddyExp, which the equality test
        // further down needs; a float could round large values.
        const double e =
            data->baseBuddyExp + (data->nextBuddyExp - data->baseBuddyExp) * static_cast<double>(t);
        const int count = rule.Count(static_cast<int>(e));
        if (count == rule.max) {
            bars(1.0f, 1.0f);
        } else {
            const double lo = rule.Total(count), hi = rule.Total(count + 1);
            const double span = hi - lo;
            // A span of zero would divide by zero, so both bars are drawn full instead.
            const double plus = span > 0 ? (data->nextBuddyExp - lo) / span : 1.0;
            bars(span > 0 ? static_cast<float>((e - lo) / span) : 1.0f,
                 plus < 1.0 ? static_cast<float>(plus) : 1.0f);
        }
        // Compares with the last count seen, so a frame that jumps over several steps, as after a
        // skip, plays one sound and adds one to lvUpSounds.
        if (count > data->prevCostDown) {
            data->prevCostDown = count;
            m_GaugeSEFlag = false;
            SoundManager::PlaySE(AllSE::COMMON_LVUP, false);
            ++data->lvUpSounds;
            if (engine::GameObject* mark = data->costDownObj.Get()) mark->SetActive(true);
        }
        if (!m_GaugeSEFlag && m_GaugeTime - 1.0f < 0.0f) {
            SoundManager::PlaySE(AllSE::COMMON_GAUGECOUNT, false);
            m_GaugeTime = 1.1f;
        }
        if (e == static_cast<double>(data->nextBuddyExp)) {
            m_GaugeSEFlag = true;
            SoundManager::StopSE();
        }
    }
}

void QuestUIResult_Feed::State_Feed(Case c) {
    if (c == Case::Init) {
        m_Sec = 0.0f;
        m_GaugeTime = 0.0f;
        m_GaugeSEFlag = false;
        for (const auto& data : m_MonsterFeedWindData)
            if (data)
                if (engine::GameObject* mark = data->costDownObj.Get()) mark->SetActive(false);
    } else if (c == Case::Exec) {
        // The gauge lasts one second, so m_Sec serves both as elapsed time and as the fraction
        // handed to UpdateGauge. It stops at 1 and the state stays until OK is pressed.
        m_Sec = std::min(m_Sec + GlobalMgr::GetDeltaTime(), 1.0f);
        UpdateGauge(m_Sec);
    }
}

void QuestUIResult_Feed::State_Exit(Case c) {
    if (c == Case::Init) {
        m_MonsterFeedWindAnim = nullptr;
        // Every window gets the trigger, but only the first animator found is kept and stands for
        // the rest in the wait below.
        for (const auto& window : m_MonsterFeedWind)
            if (engine::GameObject* ui = UIOf(window))
                if (auto* animator = ui->GetComponent<engine::Animator>()) {
                    animator->SetTrigger("Close");
                    if (!m_MonsterFeedWindAnim) m_MonsterFeedWindAnim = animator;
                }
    } else if (c == Case::Exec) {
        const engine::Animator* animator = m_MonsterFeedWindAnim.Get();
        // The trigger takes effect on the animator's next step; wait for the close state itself.
        const bool closing = !animator || !animator->HasState("window_out") ||
                             animator->GetCurrentAnimatorStateInfo(0).IsName("window_out");
        // Before window_out starts, the time belongs to the previous state and may already be past
        // 1, so it counts only when closing is true. Without an animator there is nothing to wait
        // for.
        if (!animator || (closing && animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f))
            m_FSM.ChangeState(Of<&QuestUIResult_Feed::State_End>());
    }
}

// Does nothing and leads nowhere; being in this state is what IsEnd reports.
void QuestUIResult_Feed::State_End(Case) {}
