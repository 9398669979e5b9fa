/*
 * Plays the composition result as a timed sequence and then shows a sheet of the monster's values
 * before and after. SetCompositionStatus must come first with the old values, because Open reads
 * them and takes the already updated monster as its base. Update then runs one RunStep after
 * another as each wait passes, while DrawGauge fills the experience bar. Once the steps are done,
 * taps walk through further limit steps and lead to ShowStateView, which removes the bar and the
 * result text and fills the sheet.
 */
#include "monster/MonsterCompositionPlayerController.h"

#include <algorithm>
#include <utility>

#include "data/MonsterLogic.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "monster/MonsterScreenParts.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/SoundManager.h"
#include "ui/UIFactory.h"

using namespace monster_parts;

namespace {

// A step puts its wait into m_AnimChangeTime and the next step runs once m_Time is past it: the
// flash follows the feed step after 2.8, the result text follows the flash after 1.0.
constexpr float kFeedWait = 2.8f;
constexpr float kFlashWait = 1.0f;
constexpr float kTextWait = 1.5f;
constexpr float kLimitWait = 2.0f;
// Must stay below kLimitWait: Update plays the sound only while m_LimitFlag is set, and the flag
// is cleared after 2.0.
constexpr float kLimitSoundDelay = 1.5f;

// x serves as the fill of a bar, from 0 for empty to 1 for full; the other two axes keep their
// scale.
void ScaleX(engine::Transform* t, float x) {
    if (!t) return;
    engine::Vector3 s = t->localScale();
    s.x = x;
    t->SetLocalScale(s);
}

}  // namespace

void MonsterCompositionPlayer::IsAfterLevelStatus() {
    for (MonsterCompositionStatusRow* row : {&level, &HP, &AP, &Atk, &Def, &Spd, &Wis, &Gut})
        SetActive(row->root, false);
}

void MonsterCompositionPlayerController::Awake() {
    engine::GameObject* holder = Make(prefThumbnail, transform());
    m_Thumbnail = holder ? holder->GetComponent<MonsterCompositionThumbnail>() : nullptr;
    // The thumbnails are prepared now but stay hidden until step 0.
    if (holder) holder->SetActive(false);
    if (MonsterCompositionThumbnail* t = m_Thumbnail.Get())
        for (const auto& slot : t->monsterViewList) {
            MonsterThumbnailController* thumb =
                UIFactory::Exists() ? UIFactory::Instance()->MakeMonsterThumbnail() : nullptr;
            if (thumb && slot.monsterPanelRoot)
                thumb->transform()->SetParent(slot.monsterPanelRoot.Get(), false);
            // A thumbnail that couldn't be made is added as null, so that index n still means slot
            // n and feed n.
            m_FeedMonsterThumbnailList.emplace_back(thumb);
        }
}

// An empty path gives null, so an effect can be left out by clearing its path. Callers have to
// cope with null.
engine::GameObject* MonsterCompositionPlayerController::Make(const std::string& path,
                                                             engine::Transform* parent) {
    return path.empty() ? nullptr : engine::Template::Instantiate(path, parent);
}

void MonsterCompositionPlayerController::Remove(engine::Ref<engine::GameObject>& go) {
    if (engine::GameObject* g = go.Get()) engine::Object::Destroy(g);
    go = nullptr;
}

void MonsterCompositionPlayerController::SetCompositionStatus(int lv, int max_lv, int hp, int ap, int atk,
                                                              int def, int spd, int wis, int gut, int exp,
                                                              int nowexp, int limit_count, int cost) {
    m_Lv = lv;
    m_MaxLv = max_lv;
    m_Hp = hp;
    m_Ap = ap;
    m_Atk = atk;
    m_Def = def;
    m_Spd = spd;
    m_Wis = wis;
    m_Gut = gut;
    m_Exp = exp;
    m_NowExp = nowexp;
    m_LimitCount = limit_count;
    m_Cost = cost;
    // The level the gauge has reached so far; starting at the old level makes DrawGauge report
    // only levels gained beyond it.
    m_Now = lv;
}

void MonsterCompositionPlayerController::Open(const PlayerMonsterInfo& base,
                                              const std::vector<PlayerMonsterInfo>& feeds, int /*exp*/,
                                              engine::Transform* effect_root,
                                              eMonsterCompositionResultType resulttype, Action /*onOpen*/) {
    SoundManager::StopBGM(false, SoundManager::BGM_FADE_SEC);
    SoundManager::PlaySE("HOME_COMPOSITION_01_BASE", true);
    base.CopyTo(m_PlayerInfo);
    m_ResultType = resulttype;
    effectRoot = effect_root;
    // The experience gained: m_NowExp 1000 at a rate of 1.5 would give 1500.
    m_LastExp = MonsterLogic::GetMonsterCompositionExpRate(resulttype) * static_cast<float>(m_NowExp);
    auto rarity = MonsterLogic::RarityOf(m_PlayerInfo);
    m_NextLevelExp =
        rarity ? static_cast<float>(MonsterLogic::CalcMonsterExpForNextLevel(m_PlayerInfo.level, *rarity))
               : 0.0f;
    SetFeedMonsterInfoList(feeds);
    // m_LimitCnt is the index of the next limit step to show and starts at the old count. m_Cnts
    // counts the taps that ask for a further step.
    m_LimitCnt = m_LimitCount;
    m_Cnts = 0;
    m_Opened = true;
}

void MonsterCompositionPlayerController::SetFeedMonsterInfoList(const std::vector<PlayerMonsterInfo>& feeds) {
    // The feeds are copied, so the caller's vector isn't referred to later. Feeds beyond the
    // thumbnails are kept but not shown.
    m_FeedMonsterInfoList.assign(feeds.size(), PlayerMonsterInfo());
    for (size_t i = 0; i < feeds.size(); ++i) feeds[i].CopyTo(m_FeedMonsterInfoList[i]);
    for (size_t n = 0; n < m_FeedMonsterThumbnailList.size(); ++n) {
        MonsterThumbnailController* thumb = m_FeedMonsterThumbnailList[n].Get();
        if (!thumb) continue;
        thumb->Init();
        thumb->selectDelegate = engine::IfAlive(
            this, [](MonsterCompositionPlayerController& self, int) { OnButtonClick(self.onMonsterSelect); });
        const bool has = n < m_FeedMonsterInfoList.size();
        if (has) {
            const PlayerMonsterInfo& feed = m_FeedMonsterInfoList[n];
            thumb->SetMonsterInfo(MonsterLogic::MasterOf(feed).get(), feed.level, feed.playerMonsterID);
        }
        thumb->gameObject()->SetActive(has);
        // The effect's children are numbered from 1, so an unused thumbnail 2 switches off eff1
        // under child 3. If Find gives nothing, there is nothing to hide.
        if (!has)
            if (engine::Transform* eff = transform()->Find(
                    engine::Format("monster_evolve_nullanim(Clone)/{0}/eff1", static_cast<int>(n) + 1)))
                eff->gameObject()->SetActive(false);
    }
}

void MonsterCompositionPlayerController::Update() {
    if (!m_Opened) return;
    const float dt = GlobalMgr::GetDeltaTime();
    m_Time += dt;
    if (m_Exec) {
        // The clamp keeps the fraction at 1 once the time is up, as the gauge is drawn until
        // ShowStateView clears m_Exec.
        m_GaugeCount = std::min(m_GaugeCount + dt, ADD_EXP_SEC);
        DrawGauge(m_GaugeCount / ADD_EXP_SEC);
    }
    if (m_ChangeAnimCount < m_ChangeAnimMax && m_Time > m_AnimChangeTime) {
        // The step sets the wait for its successor, and m_Time restarts so that this wait is
        // measured from here.
        RunStep(m_ChangeAnimCount);
        ++m_ChangeAnimCount;
        m_Time = 0;
    }
    // Taps count only at exactly this value: earlier the steps are still running, and beyond it
    // the sheet has been reached.
    if (m_ChangeAnimCount != m_ChangeAnimMax) return;
    if (m_Time > m_AnimChangeTime) {
        m_LimitFlag = false;
    } else if (m_LimitFlag && m_LimitSoundFlag) {
        m_LimitSoundTime += dt;
        if (m_LimitSoundTime > kLimitSoundDelay) {
            SoundManager::PlaySE("HOME_COMPOSITION_05_LIMIT", false);
            m_LimitSoundFlag = false;
            m_LimitSoundTime = 0;
        }
    }
    if (m_LimitFlag || !engine::Input::GetMouseButtonDown(0)) return;
    // Example: old count 1, new count 3. Step 3 shows index 1 and leaves m_LimitCnt at 2. The
    // first tap shows index 2 and makes it 3. The next tap finds both equal, removes the panel
    // and, with the maximum level raised, opens the sheet.
    if (m_PlayerInfo.limitOverCount == m_LimitCnt) {
        ++m_ChangeAnimCount;
        if (MonsterCompositionLimitCount* l = m_Limit.Get()) engine::Object::Destroy(l->gameObject());
        m_Limit = nullptr;
    } else {
        ++m_Cnts;
        ShowLimit();
        ++m_LimitCnt;
        m_LimitFlag = true;
    }
    // With no limit step gained, step 3 has already moved m_LimitCnt past the count, so the test
    // above can't match. The unchanged maximum level ends the sequence instead.
    if (m_PlayerInfo.maxLevel == m_MaxLv) ++m_ChangeAnimCount;
    if (m_ChangeAnimCount == m_ChangeAnimMax + 1) ShowStateView();
}

void MonsterCompositionPlayerController::RunStep(int step) {
    switch (step) {
        case 0:
            if (MonsterCompositionThumbnail* t = m_Thumbnail.Get()) t->gameObject()->SetActive(true);
            m_EffectStart = Make(prefEffectStart, effectRoot.Get());
            m_AnimChangeTime = kFeedWait;
            break;
        case 1:
            SoundManager::PlaySE("HOME_COMPOSITION_03_FLASH", false);
            m_Flash = Make(prefFlash, transform());
            m_AnimChangeTime = kFlashWait;
            break;
        case 2: {
            SoundManager::StopSE();
            Remove(m_EffectStart);
            SoundManager::PlaySE("HOME_COMPOSITION_04_MOJI", false);
            // m_CompotionChangeFlag lets m_CompotionSuccessNumber choose the text in place of the
            // result type. A number outside prefText shows no text, yet the step goes on with its
            // usual wait.
            const int r = m_CompotionChangeFlag ? m_CompotionSuccessNumber : static_cast<int>(m_ResultType);
            if (r >= 0 && r < static_cast<int>(prefText.size()))
                m_ResultText = Make(prefText[static_cast<size_t>(r)], transform());
            m_EffectEnd = Make(prefEffectEnd, effectRoot.Get());
            m_AnimChangeTime = kTextWait;
            break;
        }
        case 3: {
            // Set before ShowLimit, which replaces it with the longer kLimitWait when it has a
            // step to show.
            m_AnimChangeTime = kTextWait;
            if (m_PlayerInfo.limitOverCount != m_LimitCount) ShowLimit();
            // Counts up even if nothing was shown; the tap handling in Update builds on that.
            ++m_LimitCnt;
            m_Bar = Make(prefBar, transform());
            if (engine::GameObject* bar = m_Bar.Get()) {
                m_BarRoot = bar->transform()->Find("bar/bar/bar");
                engine::Transform* full = bar->transform()->Find("bar/bar_max");
                m_BarMaxRoot = full ? full->gameObject() : nullptr;
                ScaleX(m_BarRoot.Get(), 1.0f);
                SetActive(m_BarMaxRoot, false);
            }
            m_Exec = true;
            break;
        }
        default:
            break;
    }
}

void MonsterCompositionPlayerController::ShowLimit() {
    // No step gained: nothing to show.
    if (m_PlayerInfo.limitOverCount == m_LimitCount) return;
    const int i = m_LimitCnt;
    if (MonsterCompositionLimitCount* old = m_Limit.Get()) engine::Object::Destroy(old->gameObject());
    m_Limit = nullptr;
    engine::GameObject* go = Make(prefLimit, transform());
    MonsterCompositionLimitCount* panel = go ? go->GetComponent<MonsterCompositionLimitCount>() : nullptr;
    m_Limit = panel;

    auto rarity = MonsterLogic::RarityOf(m_PlayerInfo);
    auto mast = MonsterLogic::MasterOf(m_PlayerInfo);
    eMonsterLimitOverIncentiveType kind = eMonsterLimitOverIncentiveType::Num;
    // Without rarity data, or with a list too short for i, the kind stays Num and the panel gets
    // no incentive text.
    if (rarity && i >= 0 && i < static_cast<int>(rarity->limitOverIncentiveTypeList.size()))
        kind = rarity->limitOverIncentiveTypeList[static_cast<size_t>(i)];
    std::string incentive;
    switch (kind) {
        case eMonsterLimitOverIncentiveType::CostDown: {
            int down = 0;
            if (mast && mast->limitOverIncentiveParamList &&
                i < static_cast<int>(mast->limitOverIncentiveParamList->size()))
                down = (*mast->limitOverIncentiveParamList)[static_cast<size_t>(i)];
            // m_Cost carries over between panels: from 12, steps of 2 and then 1 show 12 and 10,
            // then 10 and 9.
            const int before = m_Cost;
            m_Cost -= down;
            incentive =
                engine::Format(TextManager::GetText(AllText::HomeMonsterCompositionCostDown), before, m_Cost);
            break;
        }
        case eMonsterLimitOverIncentiveType::AddActiveSkillSlot:
            incentive = TextManager::GetText(AllText::HomeMonsterCompositionActiveSkillSlotUp);
            break;
        case eMonsterLimitOverIncentiveType::AddPassiveSkillSlot:
            incentive = TextManager::GetText(AllText::HomeMonsterCompositionPasiveSkillSlotUp);
            break;
        case eMonsterLimitOverIncentiveType::StatusUp:
            incentive = TextManager::GetText(AllText::HomeMonsterCompositionStatusBoost);
            break;
        default:
            break;
    }
    if (panel) {
        SetText(panel->LimitText, engine::Format("限界突破×{0}", i + 1));
        // Each step is shown as 5 levels: with an old maximum of 40 the first panel shows 40 and
        // 45, and after one tap m_Cnts is 1, giving 45 and 50.
        const int m = m_MaxLv + 5 * m_Cnts;
        SetText(panel->LimitCountText,
                engine::Format(TextManager::GetText(AllText::HomeMonsterCompositionlimitText), m, m + 5) +
                    "\n" + incentive);
        SetActive(panel->limitLvRoot, false);
    }
    m_LimitSoundFlag = true;
    m_Time = 0;
    m_AnimChangeTime = kLimitWait;
}

void MonsterCompositionPlayerController::DrawGauge(float t) {
    if (!m_Bar) return;
    if (!m_GaugeSEFlag) SoundManager::PlaySE("COMMON_GAUGECOUNT", false);
    auto rarity = MonsterLogic::RarityOf(m_PlayerInfo);
    if (!rarity) return;
    const int maxLevel = m_PlayerInfo.maxLevel;
    // m_Exp counts within the old level, so that level's total is added. With a total of 100,
    // m_Exp 20 and a gain of 60, the gauge runs from 120 to 180 and t 0.5 gives 150. If the next
    // level's total is 200, the bar stands at 0.5.
    const float start = static_cast<float>(m_Exp + MonsterLogic::CalcMonsterTotalExpForLevel(m_Lv, *rarity));
    const float end = start + static_cast<float>(static_cast<int>(m_LastExp));
    const float total = start + (end - start) * t;
    const int level = MonsterLogic::CalcMonsterLevel(*rarity, static_cast<int>(total), maxLevel);
    if (level > m_Now) {
        // Several levels in one frame make one effect and one sound.
        SoundManager::StopSE();
        Remove(m_LevelUp);
        m_LevelUp = Make(prefLevelUp, m_Bar->transform());
        SoundManager::PlaySE("COMMON_LVUP", false);
        m_Now = level;
    }
    const float low = static_cast<float>(MonsterLogic::CalcMonsterTotalExpForLevel(level, *rarity));
    // The next level is capped at the maximum, where high would equal low; the branch for the
    // maximum level and the low < high test keep that from being a division by zero.
    const float high =
        static_cast<float>(MonsterLogic::CalcMonsterTotalExpForLevel(std::min(level + 1, maxLevel), *rarity));
    if (level >= maxLevel) {
        ScaleX(m_BarRoot.Get(), 1.0f);
        SetActive(m_BarMaxRoot, true);
    } else {
        ScaleX(m_BarRoot.Get(), low < high ? (total - low) / (high - low) : 0.0f);
    }
    // Stops the gauge sound from being requested again while the full gauge is still drawn.
    if (total >= end) m_GaugeSEFlag = true;
}

// Takes down what the steps built, except m_EffectEnd, which stays behind the sheet until OnButton
// removes it.
void MonsterCompositionPlayerController::ShowStateView() {
    if (MonsterCompositionThumbnail* t = m_Thumbnail.Get()) engine::Object::Destroy(t->gameObject());
    m_Thumbnail = nullptr;
    m_FeedMonsterThumbnailList.clear();
    Remove(m_Flash);
    Remove(m_ResultText);
    Remove(m_LevelUp);
    Remove(m_Bar);
    m_BarRoot = nullptr;
    m_BarMaxRoot = nullptr;
    if (MonsterCompositionLimitCount* l = m_Limit.Get()) engine::Object::Destroy(l->gameObject());
    m_Limit = nullptr;
    m_Exec = false;

    engine::GameObject* go = Make(prefStateView, transform());
    MonsterCompositionPlayer* sheet =
        go ? go->GetComponentInChildren<MonsterCompositionPlayer>(true) : nullptr;
    m_StateView = sheet;
    if (!sheet) return;
    const PlayerMonsterInfo& p = m_PlayerInfo;
    const bool levelChanged = p.level != m_Lv;
    const std::string levelFormat = TextManager::GetText(AllText::CommonLevelFormat);
    // After a level change each row shows, even one with equal numbers; otherwise only changed
    // values do. An empty fmt prints the bare number.
    auto row = [levelChanged](MonsterCompositionStatusRow& r, int before, int after, const std::string& fmt) {
        SetActive(r.root, levelChanged || before != after);
        SetText(r.beforeText, fmt.empty() ? std::to_string(before) : engine::Format(fmt, before));
        SetText(r.afterText, fmt.empty() ? std::to_string(after) : engine::Format(fmt, after));
    };
    row(sheet->level, m_Lv, p.level, levelFormat);
    // The level row always shows: without a level-up every row would hide and the sheet would
    // say nothing of the composition but its experience.
    SetActive(sheet->level.root, true);
    // The new side is the maximum, not the current HP or AP, so the old values given to
    // SetCompositionStatus must be maximums too.
    row(sheet->HP, m_Hp, p.maxHP, "");
    row(sheet->AP, m_Ap, p.maxAP, "");
    row(sheet->Atk, m_Atk, p.atk, "");
    row(sheet->Def, m_Def, p.def, "");
    row(sheet->Spd, m_Spd, p.spd, "");
    row(sheet->Wis, m_Wis, p.wis, "");
    row(sheet->Gut, m_Gut, p.gut, "");
    const bool atMax = p.level >= p.maxLevel;
    SetActive(sheet->guageMax, atMax);
    // Experience 30 with 120 needed gives 0.25. If the needed amount is 0, the bar is drawn empty
    // instead of dividing.
    if (!atMax)
        ScaleX(sheet->guageImage ? sheet->guageImage->transform() : nullptr,
               m_NextLevelExp > 0 ? static_cast<float>(p.exp) / m_NextLevelExp : 0.0f);
    UIUtil::SetButtonClickListener(sheet->finishbtn.Get(),
                                   engine::IfAlive(this, &MonsterCompositionPlayerController::OnFinish));
    UIUtil::SetButtonClickListener(sheet->changebtn.Get(),
                                   engine::IfAlive(this, &MonsterCompositionPlayerController::OnChange));
    UIUtil::SetButtonClickListener(sheet->samebtn.Get(),
                                   engine::IfAlive(this, &MonsterCompositionPlayerController::OnSame));
    if (engine::Image* a = sheet->alignment.Get(); a && UIFactory::Exists())
        a->sprite = UIFactory::Instance()->GetElementIconSprite(
            MonsterLogic::MasterOf(p) ? MonsterLogic::MasterOf(p)->element : eElement::Void);
    auto mast = MonsterLogic::MasterOf(p);
    const std::string name = mast ? mast->name : std::string();
    SetText(sheet->monsterName, name);
    SetText(sheet->nowExp, engine::Format("{0}", m_LastExp));
    SetText(sheet->RetryName,
            engine::Format(TextManager::GetText(AllText::HomeMonsterCompositionText), name));
}

// The delegate runs before the end effect is removed and music starts again, which Open had
// stopped.
void MonsterCompositionPlayerController::OnButton(const ButtonClickDelegate& delegate) {
    OnButtonClick(delegate);
    Remove(m_EffectEnd);
    SoundManager::PlayBGM("HOME01_Home", true);
}
