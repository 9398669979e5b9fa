/*
 * Shows a popup describing a skill item and the skill its feed gives. Open works out the matching
 * feed and manure from either one, pushes the window onto a stacker of its own and fills it, with
 * ShowSkill writing the skill part. Close takes back the window and the back button entry, and
 * Update destroys the whole object once the stacker has emptied. m_Open ties these together: it is
 * set only after a window was pushed.
 */
#include "monster/SkillItemDescriptionController.h"

#include "data/ItemDataManager.h"
#include "data/MonsterLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterScreenParts.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UIFactory.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

void SkillItemDescriptionController::Open(const ItemMasterInfo& itemMast, engine::Transform* root) {
    RegisterUIComponents();
    if (root) transform()->SetParent(root, false);
    ItemDataManager* items = ItemDataManager::Instance();
    // 0 stands for no item and the lookups test for it. An item that is neither manure nor feed
    // leaves both at 0.
    m_FeedItemID = m_ManureItemID = 0;
    if (itemMast.category == eItemCategory::Manure) {
        m_ManureItemID = itemMast.itemID;
        // In a manure record, skillID holds the item ID of the feed it belongs to.
        if (auto manure = items->GetManureMasterInfo(itemMast.itemID)) m_FeedItemID = manure->skillID;
    } else if (itemMast.category == eItemCategory::Feed) {
        m_FeedItemID = itemMast.itemID;
        // The same link followed backwards; the first match wins. With a manure 20 whose skillID
        // is 7, opening item 20 or item 7 gives feed 7 and manure 20.
        auto manure = master::FindFirst(items->GetManureMasterInfoList(), [&](const ManureMasterInfo& m) {
            return m.skillID == itemMast.itemID;
        });
        if (manure) m_ManureItemID = manure->itemID;
    }

    // The stacker is created once and used again by later calls.
    if (!m_Stacker) {
        if (engine::GameObject* s = engine::Template::Instantiate(prefStacker, transform()))
            m_Stacker = s->GetComponent<UIPopupWindowStacker>();
    }
    UIPopupWindowStacker* stacker = m_Stacker.Get();
    engine::GameObject* window = stacker ? stacker->Push(prefWindow) : nullptr;
    // Leaving before the back button entry is pushed matters: Close pops that entry only when
    // m_Open is set.
    if (!window) return;
    m_View = window->GetComponentInChildren<SkillItemDescriptionView>(true);
    m_Open = true;
    // The back button and the window's close button share this one handler, so both go through the
    // guard in Close.
    auto close = engine::IfAlive(this, &SkillItemDescriptionController::Close);
    BackBtnMgr::Push(close);
    SkillItemDescriptionView* v = m_View.Get();
    if (!v) return;
    // Gives an empty name for ID 0 or an unknown item, which clears the template's placeholder
    // text.
    auto nameOf = [items](int itemID) {
        auto mast = itemID > 0 ? items->GetItemMasterInfo(itemID) : nullptr;
        return mast ? mast->name : std::string();
    };
    if (v->itemNameText) v->itemNameText->text = itemMast.name;
    if (v->descriptionText) v->descriptionText->text = itemMast.description;
    if (v->feedNameText) v->feedNameText->text = nameOf(m_FeedItemID);
    if (v->manureNameText) v->manureNameText->text = nameOf(m_ManureItemID);
    UIUtil::SetButtonClickListener(v->closeButton.Get(), close);
    if (v->itemIconRoot && UIFactory::Exists())
        if (engine::GameObject* icon =
                UIFactory::Instance()->MakeObjectIcon(eObjectType::Item, itemMast.itemID, nullptr, nullptr))
            icon->transform()->SetParent(v->itemIconRoot.Get(), false);
    ShowSkill(*v);
}

// Uses the IDs that Open stored, so it must run after they are resolved. Without a feed record it
// returns at once and the skill parts stay as the template has them.
void SkillItemDescriptionController::ShowSkill(SkillItemDescriptionView& v) {
    using monster_parts::SetActive;
    using monster_parts::SetText;
    ItemDataManager* items = ItemDataManager::Instance();
    auto feed = m_FeedItemID > 0 ? items->GetFeedMasterInfo(m_FeedItemID) : nullptr;
    auto manure = m_ManureItemID > 0 ? items->GetManureMasterInfo(m_ManureItemID) : nullptr;
    if (!feed) return;
    // The feed's first effect of type Skill decides; other effects are passed over, and 0 remains
    // if there is none.
    int skillID = 0;
    for (const auto& effect : items->GetFeedEffectMasterInfoListWithItemID(m_FeedItemID))
        if (effect && effect->effectType == eFeedEffectType::Skill) {
            skillID = effect->GetSkillID();
            break;
        }
    UIFactory* factory = UIFactory::Exists() ? UIFactory::Instance() : nullptr;
    // Every subcategory other than ActiveSkill is shown as a passive skill.
    const bool active = feed->subCategory == eFeedCategory::ActiveSkill;
    SetActive(v.activeSkillNameText, active);
    SetActive(v.passiveSkillNameText, !active);
    SetActive(v.activeSkillTargetTypeTextBGImage, active);
    SetActive(v.activeSkillAPCostTextBGImage, active);
    SetActive(v.requiredAptitudeRoot, active);
    if (active) {
        auto skill = MonsterLogic::GetActiveSkillMasterInfo(skillID);
        SetText(v.titleText, TextManager::GetText(AllText::SkillItemDescription_ActiveSkillTitle));
        // If the skill is not found, the title is still set but the texts below keep their earlier
        // content.
        if (skill) {
            SetText(v.activeSkillNameText, skill->name);
            SetText(v.skillDescriptionText, skill->description);
            SetText(v.skillGrowthValueText, MonsterLogic::CreateActiveSkillGrowthValueText(*skill, 1));
            if (engine::Image* icon = v.skillIconImage.Get(); icon && factory)
                icon->sprite = factory->GetSkillIconSprite(skill.get());
            const auto effects = MonsterLogic::GetActiveSkillEffectMasterInfoList(skillID);
            // The first effect speaks for the whole skill; Enemy is the fallback when there is no
            // effect to read.
            const eActiveSkillTarget target =
                effects.empty() || !effects.front() ? eActiveSkillTarget::Enemy : effects.front()->targetType;
            SetText(v.activeSkillTargetTypeText, MonsterLogic::GetActiveSkillTargetText(target, false));
            if (engine::Text* t = v.activeSkillTargetTypeText.Get(); t && factory)
                t->color = factory->GetActiveSkillTargetTextColor(target);
            SetText(v.activeSkillAPCostText,
                    engine::Format(TextManager::GetText(AllText::SkillInfo_APCostFormat), skill->apCost));
            SetText(v.requiredAptitudeText,
                    engine::Format(TextManager::GetText(
                                       AllText::SkillItemDescription_ActiveSkillTechniqueCategoryFormat),
                                   MonsterLogic::GetMonsterTechniqueCategoryText(skill->techniqueType)));
        }
    } else {
        auto skill = MonsterLogic::GetPassiveSkillMasterInfo(skillID);
        SetText(v.titleText, TextManager::GetText(AllText::SkillItemDescription_PassiveSkillTitle));
        if (skill) {
            SetText(v.passiveSkillNameText, skill->name);
            SetText(v.skillDescriptionText, skill->description);
            SetText(v.skillGrowthValueText, MonsterLogic::CreatePassiveSkillGrowthValueText(*skill));
        }
        // Passive skills share one icon, so it can be set even when the skill record was not
        // found.
        if (engine::Image* icon = v.skillIconImage.Get(); icon && factory)
            icon->sprite = factory->GetSkillIconSprite(eSkillIconType::Passive);
    }
    // Stays 0 when there is no player data or the player does not have the manure.
    int held = 0;
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo())
        if (auto item = PlayerLogic::GetPlayerItemInfo(*player, m_ManureItemID)) held = item->num;
    // Reads as held over the manure's num: 3 held with a num of 10 gives "3/10". Without a manure
    // record the second number is 0.
    SetText(v.skillManureCountText, engine::Format("{0}/{1}", held, manure ? manure->num : 0));
}

void SkillItemDescriptionController::Close() {
    // A second request, such as a button tap after the back button, must not pop another owner's
    // back entry or play the sound again.
    if (!m_Open) return;
    m_Open = false;
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
    if (UIPopupWindowStacker* stacker = m_Stacker.Get()) stacker->Pop();
}

void SkillItemDescriptionController::Update() {
    // An empty stacker is not enough: a popped window may still be a child of it, and destroying
    // this object would take that window along. Without a stacker nothing is destroyed here.
    if (!m_Open && m_Stacker && m_Stacker->IsEmpty() && m_Stacker->transform()->childCount() == 0)
        engine::Object::Destroy(gameObject());
}
