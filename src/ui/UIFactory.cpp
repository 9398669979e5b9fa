/*
 * Builds UI parts by copying engine templates, and looks up sprites and colours in the tables the
 * factory holds. Callers go through Instance(), which creates the factory on demand and depends on
 * Awake to record it in the shared reference. Most makers funnel through the private Make
 * template, and the Show functions build on the makers, handing each new window its data and the
 * UI canvas. The indexed sprite getters end in At, which turns a bad index into null, so callers
 * must expect null from makers and look-ups alike.
 */
#include "ui/UIFactory.h"

#include <algorithm>

#include "data/FeedMasterInfo.h"
#include "data/ItemDataManager.h"
#include "data/ItemDescriptionController.h"
#include "data/ItemIconController.h"
#include "data/MonsterDataManager.h"
#include "device/WebViewController.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "home/HomeMapView.h"
#include "home/HomeScene.h"
#include "monster/MonsterDescriptionWindowController.h"
#include "monster/MonsterThumbnailController.h"
#include "monster/SkillItemDescriptionController.h"
#include "ui/TouchPanel.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

namespace {

// Takes an enumeration or a plain int, as both survive the cast. Negative values and values at or
// past the size give null: with three entries, 2 returns the last one and 3 returns null.
template <class List, class E>
std::shared_ptr<engine::Sprite> At(const List& list, E index) {
    const int i = static_cast<int>(index);
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(i)];
}

}  // namespace

// The first factory to wake claims the shared reference. A later one destroys its whole game
// object and returns before touching the reference, so the earlier factory stays current.
void UIFactory::Awake() {
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    if (!gameObject()->GetParent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

// The identity check matters for duplicates: when the extra factory destroyed by Awake comes
// through here, the reference to the real one must survive.
void UIFactory::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// Nothing here assigns the reference directly. Awake does it for the template copy or the bare
// object, so it must have run by the time of the return.
UIFactory* UIFactory::Instance() {
    // Made on first use from its template, as the common services make it: a bare factory has no
    // frame, rarity or icon pictures, and once made it stays for the whole run.
    if (!instance) {
        RegisterUIComponents();
        engine::GameObject* go = engine::Template::Instantiate("Templates/UI/UIFactory");
        // A missing template and one without the component both end in a bare factory. A copy
        // without the component is destroyed first so that it does not linger.
        if (!go || !go->GetComponent<UIFactory>()) {
            if (go) engine::Object::Destroy(go);
            engine::GameObject::Create("UIFactory")->AddComponent<UIFactory>();
        }
    }
    return instance.Get();
}

// Common path of the makers: copy the template, then return its T, adding one when the copy has
// none. Null means the template could not be copied. The body lives in this source file, so other
// source files cannot instantiate it for new types.
template <class T>
T* UIFactory::Make(const std::string& path) {
    RegisterUIComponents();
    engine::GameObject* copy = engine::Template::Instantiate(path);
    if (!copy) return nullptr;
    if (T* found = copy->GetComponent<T>()) return found;
    // Controllers that hold live state are not template data: the copy gets its own.
    return copy->AddComponent<T>();
}

MonsterThumbnailController* UIFactory::MakeMonsterThumbnail() {
    return Make<MonsterThumbnailController>(prefMonsterThumbnail);
}

MonsterDescriptionWindowController* UIFactory::MakeMonsterDescriptionWindow() {
    return Make<MonsterDescriptionWindowController>(prefMonsterDescription);
}

SkillItemDescriptionController* UIFactory::MakeSkillItemDescription() {
    return Make<SkillItemDescriptionController>(prefSkillItemDescription);
}

TouchPanel* UIFactory::MakeTouchPanel() {
    return Make<TouchPanel>(prefTouchPanel);
}

ItemIconController* UIFactory::MakeItemIcon() {
    return Make<ItemIconController>(prefItemIcon);
}

ItemDescriptionController* UIFactory::MakeItemDescription() {
    return Make<ItemDescriptionController>(prefItemDescription);
}

UICommonMessageWindow* UIFactory::MakeCommonMessageWindow() {
    return Make<UICommonMessageWindow>(prefCommonMessageWindow);
}

// Unlike Make, this does not add a missing component: a copy without a HomeMapView is destroyed
// and null is returned. The world number is padded to two digits, so 3 gives quest_map03 and 12
// gives quest_map12.
HomeMapView* UIFactory::MakeHomeMapView(int worldID) {
    RegisterHomeComponents();
    engine::GameObject* go = engine::Template::Instantiate(engine::Format(c_HomeMapViewFormat, worldID));
    HomeMapView* view = go ? go->GetComponent<HomeMapView>() : nullptr;
    if (go && !view) engine::Object::Destroy(go);
    return view;
}

engine::GameObject* UIFactory::MakeHomeMapCloud(int worldID) {
    return engine::Template::Instantiate(engine::Format(c_HomeMapCloudFormat, worldID));
}

WebViewController* UIFactory::MakeWebView() {
    WebViewController* controller = Make<WebViewController>(prefWebView);
    if (!controller) return nullptr;
    // The page itself and the close button are wired here: both hold live state.
    engine::GameObject* go = controller->gameObject();
    // A page already set on the controller is kept. Otherwise one found on the same object is
    // reused, and a new one is added only as the last resort, so the object does not get a second
    // page.
    if (!controller->webView) {
        WebView* view = go->GetComponent<WebView>();
        controller->webView = view ? view : go->AddComponent<WebView>();
    }
    // A template without btn_close is accepted and simply gets no close listener.
    if (engine::Transform* close = go->transform()->Find("btn_close")) {
        UIUtil::SetButtonClickListener(close->gameObject()->GetComponent<engine::Button>(),
                                       engine::IfAlive(controller, &WebViewController::OnCloseButtonClick));
    }
    return controller;
}

// Builds the line object in code instead of from a template. The transform is replaced by a
// RectTransform before the Image is added, and the sprite is assigned before SetNativeSize so that
// the size can follow the picture.
engine::Image* UIFactory::MakeLineImage(const char* name, const std::shared_ptr<engine::Sprite>& sprite) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->ReplaceTransform(std::make_unique<engine::RectTransform>());
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->SetNativeSize();
    return image;
}

engine::Image* UIFactory::MakeHorizontalLineImage() {
    return MakeLineImage("HorizontalLine", horizontalLineSprite);
}
engine::Image* UIFactory::MakeVerticalLineImage() {
    return MakeLineImage("VerticalLine", verticalLineSprite);
}
engine::Image* UIFactory::MakeLineCornerImage() {
    return MakeLineImage("LineCorner", lineCornerSprite);
}

// This getter and the enumeration getters below use the enumeration value as a list position, so
// the order of each list must match its enumeration.
std::shared_ptr<engine::Sprite> UIFactory::GetIconFrameSprite(eElement element) const {
    return At(iconFrameSpriteList, element);
}
std::shared_ptr<engine::Sprite> UIFactory::GetIconRaritySprite(eMonsterRarity rarity) const {
    return At(iconRaritySpriteList, rarity);
}
std::shared_ptr<engine::Sprite> UIFactory::GetSkillIconSprite(eSkillIconType type) const {
    return At(skillIconSpriteList, type);
}
std::shared_ptr<engine::Sprite> UIFactory::GetElementIconSprite(eElement element) const {
    return At(elementIconSpriteList, element);
}
std::shared_ptr<engine::Sprite> UIFactory::GetRarityIconSprite(eMonsterRarity rarity) const {
    return At(rarityIconSpriteList, rarity);
}
std::shared_ptr<engine::Sprite> UIFactory::GetMonsterTargetSprite(int index) const {
    return At(monsterTargetSpriteList, index);
}
std::shared_ptr<engine::Sprite> UIFactory::GetDropManureIconSprite(eDropManureIconType type) const {
    return At(dropManureIconSpriteList, type);
}
std::shared_ptr<engine::Sprite> UIFactory::GetArenaIconSprite(eArenaOrnamentType type) const {
    return At(arenaIconSpriteList, type);
}
std::shared_ptr<engine::Sprite> UIFactory::GetMenuIndexIconSprite(eMenuIndexIconType type) const {
    return At(menuIndexIconSpriteList, type);
}
std::shared_ptr<engine::Sprite> UIFactory::GetMenuTabIconSprite(eMenuTabIconType type) const {
    return At(menuTabIconSpriteList, type);
}
std::shared_ptr<engine::Sprite> UIFactory::GetBonusTicketIconSprite(eBonusTicketEffectType type) const {
    return At(bonusTicketIconSpriteList, type);
}
std::shared_ptr<engine::Sprite> UIFactory::GetShopPayIconSprite(eShopPayIconType type) const {
    return At(shopPayIconSpriteList, type);
}
// Not a list look-up: a picture that was not set comes back as null.
std::shared_ptr<engine::Sprite> UIFactory::GetRaidBossBattleResultIconSprite(bool isWin) const {
    return isWin ? raidBossBattleResultWinIconSprite : raidBossBattleResultLoseIconSprite;
}
engine::Color UIFactory::GetActiveSkillAPCostTextColor(bool isReduced) const {
    return isReduced ? reducedAPCostTextColor : defaultAPCostTextColor;
}

// Maps action and element onto three blocks of seven icons. With element value 2, Attack gives 2
// (WaterAttack), Heal gives 2 + 7 = 9 (WaterHeal) and Support gives 2 + 14 = 16 (WaterSupport). A
// null skill or another action type falls back to VoidAttack. The element must lie in 0 to 6,
// because 7 under Attack would already read as VoidHeal.
eSkillIconType UIFactory::GetSkillIconType(const ActiveSkillMasterInfo* skill) {
    if (!skill) return eSkillIconType::VoidAttack;
    const int element = static_cast<int>(skill->element);
    switch (skill->actionType) {
        case eActiveSkillActionType::Attack:
            return static_cast<eSkillIconType>(element);
        case eActiveSkillActionType::Heal:
            return static_cast<eSkillIconType>(element + 7);
        case eActiveSkillActionType::Support:
            return static_cast<eSkillIconType>(element + 14);
        default:
            return eSkillIconType::VoidAttack;
    }
}

std::shared_ptr<engine::Sprite> UIFactory::GetSkillIconSprite(const ActiveSkillMasterInfo* skill) const {
    return GetSkillIconSprite(GetSkillIconType(skill));
}

// Group and random targets have fixed pictures whatever index is passed; the remaining targets use
// the index. AllMember with index 2 reads place 6, while Self with index 2 reads place 2.
std::shared_ptr<engine::Sprite> UIFactory::GetMonsterTargetSprite(eActiveSkillTarget target,
                                                                  int index) const {
    switch (target) {
        case eActiveSkillTarget::AllEnemy:
        case eActiveSkillTarget::AllMonster:
            return GetMonsterTargetSprite(5);
        case eActiveSkillTarget::AllMember:
            return GetMonsterTargetSprite(6);
        case eActiveSkillTarget::RandomEnemy:
        case eActiveSkillTarget::RandomMember:
            return GetMonsterTargetSprite(7);
        default:
            return GetMonsterTargetSprite(index);
    }
}

// Groups targets by side, not by number: one, all or random enemies share a colour, and so do self
// and the member targets.
engine::Color UIFactory::GetActiveSkillTargetTextColor(eActiveSkillTarget target) const {
    switch (target) {
        case eActiveSkillTarget::Enemy:
        case eActiveSkillTarget::AllEnemy:
        case eActiveSkillTarget::RandomEnemy:
            return allEnemyTargetTextColor;
        case eActiveSkillTarget::Self:
        case eActiveSkillTarget::Member:
        case eActiveSkillTarget::AllMember:
        case eActiveSkillTarget::RandomMember:
            return allMemberTargetTextColor;
        case eActiveSkillTarget::AllMonster:
            return allMonsterTargetTextColor;
    }
    return engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
}

// Picks a list by category and clamps the subcategory to the last entry, so higher subcategories
// reuse the last picture. With four entries, 9 becomes min(9, 3) = 3. Negative values are not
// clamped and give null through At.
std::shared_ptr<engine::Sprite> UIFactory::GetTreasureIconSpriteWithCategory(
    eQuestRandomRewardCategory category, int subCategory) const {
    const std::vector<std::shared_ptr<engine::Sprite>>* list = nullptr;
    if (category == eQuestRandomRewardCategory::TreasureBox)
        list = &treasureCLIconSpriteList;
    else if (category == eQuestRandomRewardCategory::Egg)
        list = &treasureEggIconSpriteList;
    if (!list || list->empty()) return nullptr;
    return At(*list, std::min(subCategory, static_cast<int>(list->size()) - 1));
}

// Monsters become a thumbnail and every other type becomes an item icon. The callbacks take no
// argument, so they are wrapped in lambdas that drop the int the delegates supply. Each wrapper
// holds its own copy of the callback and may outlive this call.
engine::GameObject* UIFactory::MakeObjectIcon(eObjectType objectType, int objectID,
                                              std::function<void()> onTap,
                                              std::function<void()> onLongPress) {
    const bool anyCallback = onTap || onLongPress;
    if (objectType == eObjectType::Monster) {
        // Kept in a local for the whole branch, because SetMonsterInfo receives only the raw
        // pointer.
        auto master = MonsterDataManager::Instance()->GetMonsterMasterInfo(objectID);
        MonsterThumbnailController* thumb = MakeMonsterThumbnail();
        if (!thumb) return nullptr;
        thumb->Init();
        thumb->SetMonsterInfo(master.get(), 0, 0);
        thumb->SetLevelVisible(false);
        // An absent callback must not be wrapped: the lambda would look like a set delegate, and
        // calling the empty std::function inside it throws std::bad_function_call.
        if (onTap) thumb->selectDelegate = [onTap](int) { onTap(); };
        if (onLongPress)
            thumb->SetLongPressDelegate([onLongPress](int) { onLongPress(); }, MonsterIconLongPressTime);
        // Either callback is enough to enable the button; with neither, the icon is display only.
        thumb->SetSelectButtonEnabled(anyCallback);
        thumb->Open();
        return thumb->gameObject();
    }
    ItemIconController* icon = MakeItemIcon();
    if (!icon) return nullptr;
    // Etc identifiers are resolved through the special item look-up, all others through the
    // ordinary item look-up, which also needs the type passed on.
    if (objectType == eObjectType::Etc)
        icon->SetSPItemMast(ItemDataManager::Instance()->GetSpecialItemMasterInfo(objectID));
    else
        icon->SetItemMast(ItemDataManager::Instance()->GetItemMasterInfo(objectID), objectType);
    if (onTap) icon->selectDelegate = [onTap](int) { onTap(); };
    if (onLongPress) icon->SetLongPressDelegate([onLongPress](int) { onLongPress(); });
    icon->SetSelectButtonEnabled(anyCallback);
    icon->Open(nullptr);
    return icon->gameObject();
}

namespace {
// Null when there is no UI canvas; the Show functions pass that on unchanged.
engine::Transform* CanvasTransform() {
    engine::GameObject* canvas = UIController::GetUICanvas();
    return canvas ? canvas->transform() : nullptr;
}
}  // namespace

// Unlike the two item variants, this does not parent the window itself but hands the canvas to
// Init.
MonsterDescriptionWindowController* UIFactory::ShowMonsterDescription(const MonsterMasterInfo& monster) {
    MonsterDescriptionWindowController* window = MakeMonsterDescriptionWindow();
    if (window) window->Init(monster, CanvasTransform());
    return window;
}

ItemDescriptionController* UIFactory::ShowItemDescription(const ItemMasterInfo& item, bool isWindow) {
    ItemDescriptionController* description = MakeItemDescription();
    if (!description) return nullptr;
    // Under the canvas, where closing it finds it by name.
    description->transform()->SetParent(CanvasTransform(), false);
    description->Open(item, CanvasTransform(), isWindow);
    return description;
}

ItemDescriptionController* UIFactory::ShowSpecialItemDescription(const SpecialItemMasterInfo& item,
                                                                 bool isWindow) {
    ItemDescriptionController* description = MakeItemDescription();
    if (!description) return nullptr;
    description->transform()->SetParent(CanvasTransform(), false);
    description->Open(item, CanvasTransform(), isWindow);
    return description;
}

SkillItemDescriptionController* UIFactory::ShowSkillItemDescription(const ItemMasterInfo& item) {
    SkillItemDescriptionController* description = MakeSkillItemDescription();
    if (description) description->Open(item, CanvasTransform());
    return description;
}

// Resolves an ID to its master data and opens the matching window; an ID without master data shows
// nothing. The window is not returned, so a caller that needs it must use the specific Show
// function.
void UIFactory::ShowObjectDescription(eObjectType objectType, int objectID) {
    ItemDataManager* items = ItemDataManager::Instance();
    switch (objectType) {
        case eObjectType::Item: {
            auto item = items->GetItemMasterInfo(objectID);
            if (!item) return;
            // Two kinds count as skill items: manure of subcategory SkillExp, and feed of
            // subcategory ActiveSkill or PassiveSkill. If the detail record is missing, the flag
            // stays false and the ordinary item window opens.
            bool skillItem = false;
            if (item->category == eItemCategory::Manure) {
                auto manure = items->GetManureMasterInfo(objectID);
                skillItem = manure && manure->subCategory() == eManureCategory::SkillExp;
            } else if (item->category == eItemCategory::Feed) {
                auto feed = items->GetFeedMasterInfo(objectID);
                skillItem = feed && (feed->subCategory == eFeedCategory::ActiveSkill ||
                                     feed->subCategory == eFeedCategory::PassiveSkill);
            }
            if (skillItem)
                ShowSkillItemDescription(*item);
            else
                ShowItemDescription(*item, true);
            return;
        }
        case eObjectType::Monster:
            if (auto monster = MonsterDataManager::Instance()->GetMonsterMasterInfo(objectID))
                ShowMonsterDescription(*monster);
            return;
        case eObjectType::Etc:
            if (auto sp = items->GetSpecialItemMasterInfo(objectID)) ShowSpecialItemDescription(*sp, true);
            return;
        // Other types open no window, whereas MakeObjectIcon still gives them an item icon.
        default:
            return;
    }
}
