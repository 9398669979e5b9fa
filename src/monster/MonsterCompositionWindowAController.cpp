/*
 * Fills and animates the monster detail window, for an owned monster as well as for one in battle.
 * An owned monster is first turned into a battle unit, so both kinds go through the same refresh
 * code, which reads monsterInfo. Opening sets the monster, refreshes the contents, picks the tab
 * and the status layout, and then plays the animation. Tab, layout and skill detail are separate
 * modes, each with an Apply method that can run again without loading the monster anew. Most
 * methods return quietly while the view or the monster is absent.
 */
#include "monster/MonsterCompositionWindowAController.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/BattleTestData.h"
#include "battle/engine/BattleTestParamLoader.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterLogic.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "monster/MonsterScreenParts.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/SoundManager.h"
#include "ui/UIFactory.h"

using namespace monster_parts;

// Indexed by the numeric value of InfoMode, so the order must follow that enum. ApplyInfoMode
// looks up no heading for Status, where it shows the monster's name instead.
const std::array<const char*, 5> MonsterCompositionWindowAController::infoModeTitleList = {
    AllText::CommonStatus, AllText::CommonActiveSkill, AllText::CommonPassiveSkill, AllText::CommonOther,
    AllText::CommonEquipment};

// The position of a key is the category's position in techniqueAptitudeIDList. Reordering the keys
// would put wrong names on the skills a monster can learn.
const std::array<const char*, 15> MonsterCompositionWindowAController::monsterAcquirableSkill = {
    "ActiveSkillTechniqueCategory_00", "ActiveSkillTechniqueCategory_01", "ActiveSkillTechniqueCategory_02",
    "ActiveSkillTechniqueCategory_03", "ActiveSkillTechniqueCategory_04", "ActiveSkillTechniqueCategory_05",
    "ActiveSkillTechniqueCategory_06", "ActiveSkillTechniqueCategory_07", "ActiveSkillTechniqueCategory_08",
    "ActiveSkillTechniqueCategory_09", "ActiveSkillTechniqueCategory_10", "ActiveSkillTechniqueCategory_11",
    "ActiveSkillTechniqueCategory_12", "ActiveSkillTechniqueCategory_13", "ActiveSkillTechniqueCategory_14"};

namespace {

const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The row's value against its base: the colour and the arrow of a raised or lowered value.
void SetStatusRow(const MonsterStatusView& row, int value, int current, int base) {
    // The printed value and the compared pair are separate arguments, so a row can print one
    // number and judge another. When current equals base, the text goes back to white and both
    // arrows are hidden, which clears what an earlier monster left behind.
    SetText(row.valueText, std::to_string(value));
    SetActive(row.deltaValueText, false);
    const bool up = current > base, down = current < base;
    if (engine::Text* t = row.valueText.Get())
        t->color = up     ? MonsterCompositionWindowAController::kStatusUpColor
                   : down ? MonsterCompositionWindowAController::kStatusDownColor
                          : kWhite;
    SetActive(row.upArrowImage, up);
    SetActive(row.downArrowImage, down);
}

// A feed bonus: "0", "↑12" or "↓3".
std::string FeedBonusText(int value) {
    if (value > 0) return "↑" + std::to_string(value);
    // The arrow already carries the sign, so the value is negated to print without a minus.
    if (value < 0) return "↓" + std::to_string(-value);
    return "0";
}

// Changes the horizontal scale only: the whole vector is read, x is replaced and the result is
// written back, so y and z keep their values. A null image is ignored.
void ScaleX(engine::Image* image, float x) {
    if (!image) return;
    engine::Vector3 s = image->transform()->localScale();
    s.x = x;
    image->transform()->SetLocalScale(s);
}

}  // namespace

// Builds the view from its template and connects its controls. If the template or its component is
// not there, view stays empty, and that is why the other methods test it before use.
void MonsterCompositionWindowAController::Awake() {
    engine::GameObject* go = engine::Template::Instantiate(prefView, transform());
    if (!go) return;
    view = go->GetComponent<MonsterCompositionWindowAView>();
    MonsterCompositionWindowAView* v = view.Get();
    if (!v) return;
    UIUtil::SetButtonClickListener(
        v->activeSkillInfoButton.Get(),
        engine::IfAlive(this, &MonsterCompositionWindowAController::OnActiveSkillInfoButtonClick));
    UIUtil::SetButtonClickListener(
        v->passiveSkillInfoButton.Get(),
        engine::IfAlive(this, &MonsterCompositionWindowAController::OnPassiveSkillInfoButtonClick));
    for (size_t i = 0; i < v->activeSkillViewList.size(); ++i) {
        // Copied into the callback by value, so that each toggle reports its own row after the
        // loop has moved on.
        const int row = static_cast<int>(i);
        UIUtil::SetToggleListener(
            v->activeSkillViewList[i].checkToggle.Get(),
            engine::IfAlive(this, [row](MonsterCompositionWindowAController& self, bool isOn) {
                // Without an owner listening, the toggle does nothing more and makes no sound.
                if (!self.onSkillToggleChange) return;
                self.onSkillToggleChange(row, isOn);
                SoundManager::PlaySE("COMMON_CHECK", false);
            }));
    }
    if (engine::GameObject* root = v->battleView.root.Get()) {
        // Finds a bar part by name at any depth and yields null if the name is absent or the node
        // is not a RectTransform. The names must therefore match those in the view's template.
        auto part = [root](const char* name) -> engine::RectTransform* {
            engine::Transform* t = root->transform()->FindDeep(name);
            return t ? dynamic_cast<engine::RectTransform*>(t) : nullptr;
        };
        battleHPBar.InitRect(nullptr, part("HPbar_damage"), part("HPbar_kaifuku"), part("HPbar"));
        battleAPBar.InitRect(nullptr, part("APbar_damage"), part("APbar_kaifuku"), part("APbar"));
    }
    buffUI.SetText(v->battleView.buffNameText.Get(), v->battleView.buffTurnText.Get());
    buffUI.Init();
    InitMonsterInfo();
}

void MonsterCompositionWindowAController::Update() {
    buffUI.Update();
}

void MonsterCompositionWindowAController::Open(const PlayerMonsterInfo& info, Action onAnimationEnd) {
    // The window keeps its own copy, so later changes to the caller's record do not show until it
    // is set again. SetMonsterInfo is then given that copy and does not copy a second time.
    p_monster = std::make_unique<PlayerMonsterInfo>();
    info.CopyTo(*p_monster);
    SetMonsterInfo(*p_monster);
    OpenShown(StatusInfoMode::LevelAndRarity, std::move(onAnimationEnd));
}

void MonsterCompositionWindowAController::Open(BattleMonsterInfo* info, Action onAnimationEnd) {
    // Set before SetMonsterInfo because that call already refreshes the contents, and RefreshOther
    // skips its work when this flag is on.
    m_BattleFlag = true;
    SetMonsterInfo(info);
    OpenShown(StatusInfoMode::Battle, std::move(onAnimationEnd));
}

void MonsterCompositionWindowAController::OpenShown(StatusInfoMode mode, Action onAnimationEnd) {
    // A remembered tab is used only if it is one of the two skill tabs or Other. With Other stored
    // the window reopens there, while a stored Equipment leads to Status.
    const auto remembered = static_cast<InfoMode>(m_InfoModeIndex);
    infoMode = remembered == InfoMode::ActiveSkill || remembered == InfoMode::PassiveSkill ||
                       remembered == InfoMode::Other
                   ? remembered
                   : InfoMode::Status;
    // Runs after the monster has been set, because the Status title is taken from its name.
    ApplyInfoMode();
    SetStatusInfoMode(mode);
    // Both skill lists start in Summary at each opening, whatever detail the player had chosen
    // before.
    SetActiveSkillInfoMode(eMonsterSkillInfoMode::Summary);
    SetPassiveSkillInfoMode(eMonsterSkillInfoMode::Summary);
    Open(std::move(onAnimationEnd));
}

void MonsterCompositionWindowAController::Open(Action onAnimationEnd) {
    MonsterCompositionWindowAView* v = view.Get();
    if (!v) {
        // With no view there is nothing to animate, yet the callback still runs, so a caller
        // waiting for the end can carry on.
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    PlayThen(*this, v->animator, v->openAnimatorStateName, std::move(onAnimationEnd));
}

// Plays the closing animation and then runs the callback. A close that is still being tracked is
// stopped first, so closeRoutine refers to the newest one only.
void MonsterCompositionWindowAController::Close(Action onAnimationEnd) {
    if (closeRoutine) StopRoutine(closeRoutine);
    closeRoutine = {};
    MonsterCompositionWindowAView* v = view.Get();
    // Without a view or an animator there is no end to wait for, so the callback runs immediately.
    if (!v || !v->animator) {
        if (onAnimationEnd) onAnimationEnd();
        return;
    }
    closeRoutine = StartRoutine(UIUtil::PlayAnimationAndWaitEnd(
        v->animator, v->closeAnimatorStateName,
        engine::IfAlive(this, [done = std::move(onAnimationEnd)](MonsterCompositionWindowAController& self) {
            // Cleared before the callback, because the callback may itself call Close. Clearing
            // afterwards would wipe the handle of the routine that call had just started.
            self.closeRoutine = {};
            if (done) done();
        })));
}

// Asks whether the opening animation has ended, not whether Open was called. While an animation is
// running, both IsOpen and IsClose can be false, so one is not the opposite of the other.
bool MonsterCompositionWindowAController::IsOpen() const {
    const MonsterCompositionWindowAView* v = view.Get();
    return v && UIUtil::IsAnimationEnd(v->animator.Get(), v->openAnimatorStateName);
}

bool MonsterCompositionWindowAController::IsClose() const {
    const MonsterCompositionWindowAView* v = view.Get();
    return v && UIUtil::IsAnimationEnd(v->animator.Get(), v->closeAnimatorStateName);
}

// Prepares an owned monster for display by building a battle unit from it. The unit supplies the
// base and current figures that the status rows compare, and the master record supplies what a
// battle unit lacks here, such as move power and learnable skills.
void MonsterCompositionWindowAController::SetMonsterInfo(const PlayerMonsterInfo& info) {
    // Compares addresses: Open passes *p_monster itself, and replacing it here would destroy the
    // record that info refers to.
    if (p_monster.get() != &info) {
        p_monster = std::make_unique<PlayerMonsterInfo>();
        info.CopyTo(*p_monster);
    }
    m_monster = MonsterLogic::MasterOf(*p_monster);
    m_OwnUnit = BattleTestData::CreateMonster(*p_monster);
    if (m_OwnUnit) m_OwnUnit->BattleStart();
    // Points into m_OwnUnit without owning it, so the two must change together. If no unit could
    // be made this is null, and the status and skill refreshes return without touching their rows.
    monsterInfo = m_OwnUnit.get();
    RefreshAll();
}

// Shows a unit that belongs to the caller. Only the pointer is kept, so the unit must live for as
// long as the window may refresh from it. Dropping p_monster and m_monster also switches off the
// parts meant for owned monsters.
void MonsterCompositionWindowAController::SetMonsterInfo(BattleMonsterInfo* info) {
    p_monster.reset();
    m_monster = nullptr;
    m_OwnUnit.reset();
    monsterInfo = info;
    RefreshAll();
}

void MonsterCompositionWindowAController::InitMonsterInfo() {
    // The plain pointer is cleared before the unit it may refer to is released. An index of -1
    // means no party member, so RefreshStatus shows no target marker. The view itself is not
    // redrawn here.
    monsterInfo = nullptr;
    m_OwnUnit.reset();
    partyMemberIndex = -1;
}

// Changes the tab either in place or behind a close and reopen.
void MonsterCompositionWindowAController::SetInfoMode(InfoMode mode, bool reopen) {
    infoMode = mode;
    if (!reopen) {
        ApplyInfoMode();
        return;
    }
    // The new mode is stored already, but the page and title change only when the closing
    // animation has ended, so the player does not see the contents swap. The empty Action means
    // nobody is told when the reopening ends.
    Close(engine::IfAlive(this, [](MonsterCompositionWindowAController& self) {
        self.ApplyInfoMode();
        self.Open(Action());
    }));
}

void MonsterCompositionWindowAController::SaveInfoMode(int mode) {
    // Accepts 1 to 3 and ignores the rest: 2 is stored, while 0 or 4 leaves the mode as it was.
    // Nothing on screen changes until ApplyInfoMode runs.
    if (mode >= 1 && mode <= 3) infoMode = static_cast<InfoMode>(mode);
}

void MonsterCompositionWindowAController::SetStatusInfoMode(StatusInfoMode mode) {
    statusInfoMode = mode;
    ApplyStatusInfoMode();
}

void MonsterCompositionWindowAController::SetTitle(const std::string& text) {
    // Stores the bare heading, which lasts until ApplyInfoMode next sets its own. On a skill tab,
    // UpdateTitle still passes it through SkillInfoTitle before showing it.
    title = text;
    UpdateTitle();
}

void MonsterCompositionWindowAController::SetGuideTextVisible(bool visible) {
    if (MonsterCompositionWindowAView* v = view.Get()) SetActive(v->guideText, visible);
}

void MonsterCompositionWindowAController::SetGuideText(const std::string& text) {
    if (MonsterCompositionWindowAView* v = view.Get()) monster_parts::SetText(v->guideText, text);
}

void MonsterCompositionWindowAController::SetActiveSkillInfoMode(eMonsterSkillInfoMode mode) {
    activeSkillInfoMode = mode;
    // The detail level decides both which texts of a row are visible and how the title reads, so
    // both are updated.
    ApplySkillDetail();
    UpdateTitle();
}

void MonsterCompositionWindowAController::SetPassiveSkillInfoMode(eMonsterSkillInfoMode mode) {
    passiveSkillInfoMode = mode;
    ApplySkillDetail();
    UpdateTitle();
}

void MonsterCompositionWindowAController::OnActiveSkillInfoButtonClick() {
    // Each press moves on to the mode that follows the current one. The passive list steps through
    // its own mode, so the two can stand at different details.
    SetActiveSkillInfoMode(MonsterUIUtil::GetNextMonsterSkillInfoMode(activeSkillInfoMode));
}

void MonsterCompositionWindowAController::OnPassiveSkillInfoButtonClick() {
    SetPassiveSkillInfoMode(MonsterUIUtil::GetNextMonsterSkillInfoMode(passiveSkillInfoMode));
}

void MonsterCompositionWindowAController::ApplySkillDetail() {
    MonsterCompositionWindowAView* v = view.Get();
    if (!v) return;
    for (const auto& row : v->activeSkillViewList)
        ApplySkillInfoMode({row.nameText.Get(), row.levelText.Get(), row.targetTypeText.Get(),
                            row.apCostText.Get(), row.descriptionText.Get(), row.growthValueText.Get()},
                           activeSkillInfoMode);
    // The list of texts is positional. Passive rows have no target and no AP cost, so null fills
    // the third and fourth places and the description and growth texts stay in theirs.
    for (const auto& row : v->passiveSkillViewList)
        ApplySkillInfoMode({row.nameText.Get(), row.levelText.Get(), nullptr, nullptr,
                            row.descriptionText.Get(), row.growthValueText.Get()},
                           passiveSkillInfoMode);
}

void MonsterCompositionWindowAController::ApplyInfoMode() {
    // The index is stored here so that OpenShown can bring the tab back at the next opening.
    m_InfoModeIndex = static_cast<int>(infoMode);
    title = infoMode == InfoMode::Status
                ? (monsterInfo ? monsterInfo->m_Name : std::string())
                : TextManager::GetText(infoModeTitleList[static_cast<size_t>(m_InfoModeIndex)]);
    if (MonsterCompositionWindowAView* v = view.Get()) {
        // Shows the page whose position equals the mode's number and hides the others: index 2
        // leaves just the third root active. If the list has no page for the index, none is shown.
        for (size_t i = 0; i < v->infoRootList.size(); ++i)
            SetActive(v->infoRootList[i], static_cast<int>(i) == m_InfoModeIndex);
        SetActive(v->monsterCategoryRoot, infoMode == InfoMode::Status);
        SetActive(v->personalityRoot, infoMode == InfoMode::Status);
    }
    UpdateTitle();
}

void MonsterCompositionWindowAController::UpdateTitle() {
    MonsterCompositionWindowAView* v = view.Get();
    if (!v) return;
    // Works on a copy, so title keeps the bare heading. Writing the result back would wrap an
    // already extended title again at every change of detail.
    std::string shown = title;
    if (infoMode == InfoMode::ActiveSkill) shown = SkillInfoTitle(title, activeSkillInfoMode);
    if (infoMode == InfoMode::PassiveSkill) shown = SkillInfoTitle(title, passiveSkillInfoMode);
    monster_parts::SetText(v->titleText, shown);
}

// Turns the layout mode into the set of visible blocks. LevelAndRarity shows the level block, the
// maximum level and the experience bar, while Battle shows the level block together with the
// battle view.
void MonsterCompositionWindowAController::ApplyStatusInfoMode() {
    MonsterCompositionWindowAView* v = view.Get();
    if (!v) return;
    const StatusInfoMode m = statusInfoMode;
    const int limitOver = monsterInfo ? monsterInfo->m_LimitOverCount : 0;
    SetActive(v->compositionInfoRoot, m == StatusInfoMode::Composition || m == StatusInfoMode::Evolution);
    SetActive(v->lvAndRareRoot, m == StatusInfoMode::LevelAndRarity || m == StatusInfoMode::Battle);
    SetActive(v->maxLevelText, m == StatusInfoMode::LevelAndRarity);
    // The count of limit-overs left is shown only while there are some. This depends on the
    // monster and not just on the mode, so RefreshAll has to run this method again for each new
    // monster.
    SetActive(v->limitOverCountRoot, m == StatusInfoMode::Composition && limitOver < kLimitOverMax);
    SetActive(v->statusExpBarRoot, m == StatusInfoMode::LevelAndRarity);
    SetActive(v->evolutionRoot, m == StatusInfoMode::Evolution);
    SetActive(v->battleView.root, m == StatusInfoMode::Battle);
}

void MonsterCompositionWindowAController::RefreshAll() {
    RefreshStatus();
    RefreshActiveSkills();
    RefreshPassiveSkills();
    RefreshOther();
    // Rows are filled first, and then the detail mode is applied to them.
    ApplySkillDetail();
    // Only the Status title depends on the monster; the other tabs have fixed headings and need no
    // update when the monster changes.
    if (infoMode == InfoMode::Status) ApplyInfoMode();
    ApplyStatusInfoMode();
}

// Redraws the Status page, the icon and the battle block from monsterInfo. With no monster set it
// returns at once and leaves the earlier contents standing.
void MonsterCompositionWindowAController::RefreshStatus() {
    MonsterCompositionWindowAView* v = view.Get();
    BattleMonsterInfo* m = monsterInfo;
    if (!v || !m) return;
    // The category's text key is itself built from a text.
    monster_parts::SetText(
        v->monsterCategoryNameText,
        TextManager::GetText(engine::Format(TextManager::GetText(AllText::CommonMonsterCategoryFormat),
                                            static_cast<int>(m->m_MonsterCategory))));
    auto personality =
        MonsterDataManager::Instance()->GetMonsterPersonalityMasterInfo(m->m_CurrentStatus.m_PersonalityID);
    monster_parts::SetText(v->personalityNameText, personality ? personality->name : std::string());

    auto rarity = MonsterLogic::GetMonsterRarityMasterInfo(m->m_Rarity, m->m_SubRarity);
    // The gauge needs a next level and a rarity record to work out its cost. If 200 points are
    // needed and the monster has 50, the text gets 150 and the bar is scaled to 0.25. The test on
    // n avoids dividing by zero.
    if (m->m_Level < m->m_LevelMax && rarity) {
        const int n = MonsterLogic::CalcMonsterExpForNextLevel(m->m_Level, *rarity);
        monster_parts::SetText(
            v->statusNextExpText,
            engine::Format(TextManager::GetText(AllText::CommonNextExpFormat), n - m->m_Exp));
        ScaleX(v->statusExpBarImage.Get(),
               n > 0 ? static_cast<float>(m->m_Exp) / static_cast<float>(n) : 0.0f);
        SetActive(v->statusExpBarImage, true);
        SetActive(v->statusExpBarMaxImage, false);
    } else {
        monster_parts::SetText(v->statusNextExpText, "");
        SetActive(v->statusExpBarMaxImage, true);
    }

    const auto& cur = m->m_CurrentStatus;
    const auto& base = m->m_BaseStatus;
    // HP and AP print what is left but are judged by their maximum. A monster with 40 HP out of
    // 120 and a base of 100 shows "40" in the raised colour, as 120 is above 100, so damage alone
    // does not mark the row as lowered.
    SetStatusRow(v->statusHPView, cur.m_HP, cur.m_HPMax, base.m_HPMax);
    SetStatusRow(v->statusAPView, cur.m_AP, cur.m_APMax, base.m_APMax);
    SetStatusRow(v->statusAtkView, cur.m_Atk, cur.m_Atk, base.m_Atk);
    SetStatusRow(v->statusDefView, cur.m_Def, cur.m_Def, base.m_Def);
    SetStatusRow(v->statusSpdView, cur.m_Spd, cur.m_Spd, base.m_Spd);
    SetStatusRow(v->statusWisView, cur.m_Wis, cur.m_Wis, base.m_Wis);
    SetStatusRow(v->statusGutView, cur.m_Gut, cur.m_Gut, base.m_Gut);

    // Move power comes from the master record, which only an owned monster has here. For a battle
    // unit the whole block is hidden on the next line.
    if (p_monster && m_monster)
        monster_parts::SetText(v->movePowerText, MonsterLogic::GetMonsterMove(m_monster->movePower));
    SetActive(v->moveObj, static_cast<bool>(p_monster));

    if (engine::Transform* root = v->monsterIconRoot.Get()) {
        // Each refresh replaces the icon. The old object is destroyed and the reference emptied
        // first, so icons do not pile up and m_Icon does not keep naming a destroyed one when no
        // new icon can be made.
        if (MonsterThumbnailController* old = m_Icon.Get()) engine::Object::Destroy(old->gameObject());
        m_Icon = nullptr;
        if (UIFactory::Exists())
            if (MonsterThumbnailController* icon = UIFactory::Instance()->MakeMonsterThumbnail()) {
                icon->transform()->SetParent(root, false);
                icon->Init();
                const std::string model =
                    BattleTestParamLoader::EncodeModelName(MonsterModelIDMasterInfo(m->m_MdlIdx));
                // With a master record the icon is set up from it together with the level; a
                // battle unit has none here, so its model name and element are used.
                if (m_monster)
                    icon->SetMonsterInfo(m_monster.get(), m->m_Level, 0);
                else
                    icon->SetMonsterInfo(model, m->m_Element);
                // The handler is read from onMonsterSelect when the icon is tapped, so an owner
                // may set it after the refresh. The number the icon passes along is not used.
                icon->selectDelegate =
                    engine::IfAlive(this, [](MonsterCompositionWindowAController& self, int) {
                        OnButtonClick(self.onMonsterSelect);
                    });
                icon->Open();
                m_Icon = icon;
            }
    }

    std::string level = engine::Format(TextManager::GetText(AllText::CommonLevelWithMaxLevelFormat),
                                       m->m_Level, m->m_LevelMax);
    // Adds one plus sign per limit-over, so a count of 2 ends the level text with "++".
    for (int i = 0; i < m->m_LimitOverCount; ++i) level += "+";
    monster_parts::SetText(v->maxLevelText, level);

    if (UIFactory::Exists()) {
        if (engine::Image* e = v->elementImage.Get())
            e->sprite = UIFactory::Instance()->GetElementIconSprite(m->m_Element);
        if (engine::Image* r = v->rarityImage.Get())
            r->sprite = UIFactory::Instance()->GetRarityIconSprite(m->m_Rarity);
    }
    // Star i is lit when the rarity value is at least i, which always includes the first star for
    // value 0. A value of 2 lights stars 0, 1 and 2, three in all.
    for (size_t i = 0; i < v->rarityStarIconImageList.size(); ++i)
        SetActive(v->rarityStarIconImageList[i], static_cast<int>(m->m_Rarity) >= static_cast<int>(i));

    // A cost below 1 is shown as unknown. Otherwise current and maximum are joined, such as
    // "12/20", and the same text serves both cost fields.
    const std::string cost = m->m_Cost < 1 ? "??" : engine::Format("{0}/{1}", m->m_Cost, m->m_CostMax);
    monster_parts::SetText(v->costText, cost);
    monster_parts::SetText(v->afterMonsterCostText, cost);
    // The first number is what remains, not what has been used: after two limit-overs it is the
    // maximum minus two.
    monster_parts::SetText(
        v->limitOverCountText,
        engine::Format(TextManager::GetText(AllText::HomeMonsterCompositionLimitOverCountFormat),
                       kLimitOverMax - m->m_LimitOverCount, kLimitOverMax));

    const MonsterBattleView& b = v->battleView;
    monster_parts::SetText(b.levelText,
                           engine::Format(TextManager::GetText(AllText::CommonLevelFormat), m->m_Level));
    battleHPBar.Init(cur.m_HP, cur.m_HPMax);
    battleAPBar.Init(cur.m_AP, cur.m_APMax);
    // Both markers are turned off first and at most one is turned on again below, so none is left
    // over from a monster on the other side.
    SetActive(b.playerTargetImage, false);
    SetActive(b.enemyTargetImage, false);
    if (partyMemberIndex != -1 && UIFactory::Exists()) {
        // The monster's side picks the marker, and the party index picks the sprite shown in it.
        const engine::Ref<engine::Image>& marker = m->m_IsEnemy() ? b.enemyTargetImage : b.playerTargetImage;
        if (engine::Image* img = marker.Get()) {
            img->sprite = UIFactory::Instance()->GetMonsterTargetSprite(partyMemberIndex);
            img->gameObject()->SetActive(true);
        }
    }
    buffUI.UpdateBuff(m);
}

// Fills each active skill row from the monster's slots. Rows at or past the slot count are hidden
// but still written, so no text of an earlier monster remains in them.
void MonsterCompositionWindowAController::RefreshActiveSkills() {
    MonsterCompositionWindowAView* v = view.Get();
    BattleMonsterInfo* m = monsterInfo;
    if (!v || !m) return;
    Debug::Log(engine::Format("---- ActiveSkillInfo Name:{0} slotNum:{1}", m->m_Name, m->m_SkillSlotNum));
    UIFactory* factory = UIFactory::Exists() ? UIFactory::Instance() : nullptr;
    for (int i = 0; i < static_cast<int>(v->activeSkillViewList.size()); ++i) {
        SetActiveSkillInfoVisible(i, i < m->m_SkillSlotNum);
        const BattleSkillInfo* skill = m->GetSkillInfo(i);
        if (!skill) {
            Debug::Log(engine::Format("skill[{0}] == null", i));
            // An open slot without a skill shows the "nothing" text. The null sprite hides the
            // icon, and the remaining texts are blanked.
            SetActiveSkillInfo(i, nullptr, TextManager::GetText(AllText::CommonNothing), "", "", 0, "",
                               kWhite, "", factory ? factory->GetActiveSkillAPCostTextColor(false) : kWhite);
            continue;
        }
        const ActiveSkillMasterInfo& mast = skill->MasterInfo();
        // The cost is worked out from the skill's element and the monster's, so it can differ from
        // the master value.
        const int cost =
            MonsterLogic::CalcActiveSkillAPCost(mast.apCost, mast.actionType, mast.element, m->m_Element);
        const auto effects = MonsterLogic::GetActiveSkillEffectMasterInfoList(mast.activeSkillID);
        // The target shown is that of the skill's first effect. A skill with no effects, or with a
        // null first entry, is shown as aimed at an enemy.
        const eActiveSkillTarget target =
            effects.empty() || !effects.front() ? eActiveSkillTarget::Enemy : effects.front()->targetType;
        // The last argument asks for the reduced-cost colour only when the cost is really lower:
        // 16 against a master cost of 20 gives true, 20 against 20 gives false.
        SetActiveSkillInfo(i, factory ? factory->GetSkillIconSprite(&mast) : nullptr, mast.name,
                           mast.description, MonsterLogic::CreateActiveSkillGrowthValueText(mast, 1),
                           skill->m_SkillLevel(), MonsterLogic::GetActiveSkillTargetText(target, true),
                           factory ? factory->GetActiveSkillTargetTextColor(target) : kWhite,
                           engine::Format(TextManager::GetText(AllText::SkillInfo_APCostFormat), cost),
                           factory ? factory->GetActiveSkillAPCostTextColor(cost < mast.apCost) : kWhite);
        SetActiveSkillLockIconVisible(i, false);
    }
    // Each refresh leaves the check toggles locked. A screen that lets the player pick skills must
    // enable them after setting the monster, not before.
    SetActiveSkillToggleEnable(false);
}

void MonsterCompositionWindowAController::RefreshPassiveSkills() {
    MonsterCompositionWindowAView* v = view.Get();
    BattleMonsterInfo* m = monsterInfo;
    if (!v || !m) return;
    for (int i = 0; i < static_cast<int>(v->passiveSkillViewList.size()); ++i) {
        const MonsterPassiveSkillView& row = v->passiveSkillViewList[static_cast<size_t>(i)];
        // Visibility follows the slot count, so an unlocked but empty slot stays visible and says
        // that it holds nothing.
        SetActive(row.root, i < m->m_PassiveSkillSlotNum);
        const PassiveSkillData* skill = m->GetPassiveSkillData(i);
        // The growth text needs the master record, so a skill without one is treated like an empty
        // slot. Its level is blanked too, so the last monster's does not remain.
        if (!skill || !skill->skillMast()) {
            monster_parts::SetText(row.nameText, TextManager::GetText(AllText::CommonNothing));
            monster_parts::SetText(row.descriptionText, "");
            monster_parts::SetText(row.growthValueText, "");
            monster_parts::SetText(row.levelText, "");
            continue;
        }
        monster_parts::SetText(row.nameText, skill->name());
        monster_parts::SetText(row.descriptionText, skill->description());
        monster_parts::SetText(row.growthValueText,
                               MonsterLogic::CreatePassiveSkillGrowthValueText(*skill->skillMast()));
        monster_parts::SetText(row.levelText, engine::Format("Lv.{0}", skill->skillLevel()));
    }
}

void MonsterCompositionWindowAController::RefreshOther() {
    MonsterCompositionWindowAView* v = view.Get();
    // Feed bonuses come from the owned record, which a battle unit does not have, so in battle
    // this page is left as it is.
    if (!v || m_BattleFlag || !p_monster) return;
    const PlayerMonsterInfo& p = *p_monster;
    monster_parts::SetText(
        v->nutsEatNumberText,
        " " + engine::Format(TextManager::GetText(AllText::CommonOtherNutsNum), p.feedEffectStatusAddCount,
                             kStatusFeedLimit, kStatusFeedLimit));
    const MonsterOtherStatusView& o = v->otherStatus;
    monster_parts::SetText(o.otherHPText, FeedBonusText(p.feedEffectMaxHP));
    monster_parts::SetText(o.otherAPText, FeedBonusText(p.feedEffectMaxAP));
    monster_parts::SetText(o.otherAtkText, FeedBonusText(p.feedEffectAtk));
    monster_parts::SetText(o.otherDefText, FeedBonusText(p.feedEffectDef));
    monster_parts::SetText(o.otherWisText, FeedBonusText(p.feedEffectWis));
    monster_parts::SetText(o.otherGutText, FeedBonusText(p.feedEffectGut));
    monster_parts::SetText(o.otherSpdText, FeedBonusText(p.feedEffectSpd));
    std::string skills;
    // Entries are flags matched by position. With the first and third set, the names of categories
    // 00 and 02 are joined, each in its own brackets. Without a master record the text becomes
    // empty.
    if (m_monster) {
        const auto& list = m_monster->techniqueAptitudeIDList;
        // Categories past the text table's 15 have no name to show.
        for (size_t i = 0; i < list.size() && i < monsterAcquirableSkill.size(); ++i)
            if (list[i]) skills += "「" + TextManager::GetText(monsterAcquirableSkill[i]) + "」";
    }
    monster_parts::SetText(v->acquirableSkillText, skills);
}

void MonsterCompositionWindowAController::SetActiveSkillInfoVisible(int index, bool visible) {
    MonsterCompositionWindowAView* v = view.Get();
    // Row numbers outside the view's list are ignored, so callers may loop over more slots than
    // the view has rows. The other setters for a single row do the same.
    if (!v || index < 0 || index >= static_cast<int>(v->activeSkillViewList.size())) return;
    SetActive(v->activeSkillViewList[static_cast<size_t>(index)].root, visible);
}

// Writes one row in full, so nothing from its earlier skill stays visible. Which of these texts
// the player then sees is decided by ApplySkillDetail.
void MonsterCompositionWindowAController::SetActiveSkillInfo(
    int index, std::shared_ptr<engine::Sprite> iconSprite, const std::string& name,
    const std::string& description, const std::string& growthValueText, int skillLevel,
    const std::string& targetTypeText, engine::Color targetTypeTextColor, const std::string& apCostText,
    engine::Color apCostTextColor) {
    MonsterCompositionWindowAView* v = view.Get();
    if (!v || index < 0 || index >= static_cast<int>(v->activeSkillViewList.size())) return;
    const MonsterActiveSkillView& row = v->activeSkillViewList[static_cast<size_t>(index)];
    if (engine::Image* icon = row.iconImage.Get()) {
        // Visibility is set before the sprite is moved into the image, because iconSprite is empty
        // after the move. Without a sprite the image is hidden and its old picture does not show.
        icon->gameObject()->SetActive(static_cast<bool>(iconSprite));
        if (iconSprite) icon->sprite = std::move(iconSprite);
    }
    monster_parts::SetText(row.nameText, name);
    monster_parts::SetText(row.descriptionText, description);
    monster_parts::SetText(row.growthValueText, growthValueText);
    monster_parts::SetText(row.levelText, SkillLevelText(skillLevel));
    monster_parts::SetText(row.targetTypeText, targetTypeText);
    if (engine::Text* t = row.targetTypeText.Get()) t->color = targetTypeTextColor;
    monster_parts::SetText(row.apCostText, apCostText);
    if (engine::Text* t = row.apCostText.Get()) t->color = apCostTextColor;
}

void MonsterCompositionWindowAController::SetActiveSkillToggleEnable(bool enabled) {
    MonsterCompositionWindowAView* v = view.Get();
    if (!v) return;
    for (size_t i = 0; i < v->activeSkillViewList.size(); ++i)
        SetActiveSkillToggleEnable(static_cast<int>(i), enabled);
}

void MonsterCompositionWindowAController::SetActiveSkillToggleEnable(int index, bool enabled) {
    MonsterCompositionWindowAView* v = view.Get();
    if (!v || index < 0 || index >= static_cast<int>(v->activeSkillViewList.size())) return;
    // Changes only whether the player can press the toggle; its checked state stays as it was.
    if (engine::Toggle* t = v->activeSkillViewList[static_cast<size_t>(index)].checkToggle.Get())
        t->interactable = enabled;
}

void MonsterCompositionWindowAController::SetActiveSkillLockIconVisible(int index, bool visible) {
    MonsterCompositionWindowAView* v = view.Get();
    if (!v || index < 0 || index >= static_cast<int>(v->activeSkillViewList.size())) return;
    SetActive(v->activeSkillViewList[static_cast<size_t>(index)].lockImage, visible);
}

bool MonsterCompositionWindowAController::GetActiveSkillLockIconVisible(int index) const {
    const MonsterCompositionWindowAView* v = view.Get();
    if (!v || index < 0 || index >= static_cast<int>(v->activeSkillViewList.size())) return false;
    const engine::Image* img = v->activeSkillViewList[static_cast<size_t>(index)].lockImage.Get();
    // Reads the icon object's own active flag. A row that does not exist, or one without a lock
    // image, counts as not locked.
    return img && img->gameObject()->activeSelf();
}

// Checks or unchecks a row from code. This goes through the listener set in Awake, so
// onSkillToggleChange is called just as it is for a tap.
void MonsterCompositionWindowAController::SetIsActiveSkillToggleOn(int index, bool isOn) {
    MonsterCompositionWindowAView* v = view.Get();
    if (!v || index < 0 || index >= static_cast<int>(v->activeSkillViewList.size())) return;
    if (engine::Toggle* t = v->activeSkillViewList[static_cast<size_t>(index)].checkToggle.Get()) {
        // Has to come before StopSE, because the listener starts the check sound during this call
        // and there would be nothing to stop earlier.
        t->SetIsOn(isOn);
        // Set by code: the owner hears of it, the player hears no check sound.
        SoundManager::StopSE();
    }
}

// False also stands for a row or toggle that is not there, so a caller cannot tell that apart from
// an unchecked one.
bool MonsterCompositionWindowAController::IsActiveSkillToggleOn(int index) const {
    const MonsterCompositionWindowAView* v = view.Get();
    if (!v || index < 0 || index >= static_cast<int>(v->activeSkillViewList.size())) return false;
    const engine::Toggle* t = v->activeSkillViewList[static_cast<size_t>(index)].checkToggle.Get();
    return t && t->isOn;
}
