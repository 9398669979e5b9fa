/*
 * Declares a single shared component that turns template paths into ready UI objects and
 * enumeration values into sprites or colours. The public members are data: paths, sprite lists and
 * colours, which the makers and getters in the source file read on each call. Static access goes
 * through Instance(), which may create the factory, or Exists(), which only tests for it. Awake
 * and OnDestroy maintain the static reference behind both.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ActiveSkillMasterInfo.h"
#include "data/ItemEnums.h"
#include "data/ItemMasterInfo.h"
#include "data/MasterList.h"
#include "data/MonsterEnums.h"
#include "data/MonsterMasterInfo.h"
#include "data/SkillEnums.h"
#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/math/Color.h"
#include "events/ArenaMasterInfo.h"
#include "frame/ObjectInfo.h"
#include "quest/runtime/QuestEnums.h"
#include "ui/UIFactoryEnums.h"

namespace engine {
class Image;
}
// Forward declarations are enough because only pointers to these types appear below. Code that
// uses a returned part must include that part's own header.
class MonsterThumbnailController;
class MonsterDescriptionWindowController;
class ItemIconController;
class ItemDescriptionController;
class SkillItemDescriptionController;
class UICommonMessageWindow;
class TouchPanel;
class WebViewController;
class HomeMapView;

// The maker of the common UI parts (thumbnails, icons, description windows, message windows,
// touch panels, web views, line images) and the picture and colour tables that screens look up
// by enumeration. One instance for the run; the one from the factory template carries the
// templates and pictures.
class UIFactory : public engine::Behaviour {
    ENGINE_COMPONENT(UIFactory)
public:
    UIFactory() = default;
    // A copy shares the sprites through their shared pointers and leaves the static reference
    // alone, so copying does not change which factory is current.
    UIFactory(const UIFactory&) = default;

    // MakeObjectIcon passes this for monster thumbnails only; item icons are given no explicit
    // time there.
    static constexpr float MonsterIconLongPressTime = 0.4f;

    // The template paths are set by initialisers, so even a factory made without its template can
    // still make parts. The sprite lists start empty, and their look-ups then return null.
    std::string prefMonsterThumbnail = "Templates/UI/MonsterThumbnail";
    std::vector<std::shared_ptr<engine::Sprite>> iconFrameSpriteList;
    // Indexed by monster rarity, as rarityIconSpriteList is, but a separate set of pictures with
    // its own getter.
    std::vector<std::shared_ptr<engine::Sprite>> iconRaritySpriteList;
    std::string prefMonsterDescription = "Templates/UI/MonsterDescriptionWindow";
    // Must follow the order of eSkillIconType, since GetSkillIconType computes positions by adding
    // 7 or 14 to the element.
    std::vector<std::shared_ptr<engine::Sprite>> skillIconSpriteList;
    std::vector<std::shared_ptr<engine::Sprite>> elementIconSpriteList;
    std::vector<std::shared_ptr<engine::Sprite>> rarityIconSpriteList;
    engine::Color defaultAPCostTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color reducedAPCostTextColor{0.4f, 1.0f, 0.4f, 1.0f};
    // Places 5, 6 and 7 are reserved for all enemies or monsters, all members, and random targets.
    // The list needs at least eight entries for each of those to have a picture.
    std::vector<std::shared_ptr<engine::Sprite>> monsterTargetSpriteList;
    // Used for single and random enemies too, not just for all of them.
    engine::Color allEnemyTargetTextColor{1.0f, 0.35f, 0.35f, 1.0f};
    // Also covers self, a single member and a random member.
    engine::Color allMemberTargetTextColor{0.35f, 0.75f, 1.0f, 1.0f};
    engine::Color allMonsterTargetTextColor{0.85f, 0.55f, 1.0f, 1.0f};
    std::string prefItemIcon = "Templates/UI/ItemIcon";
    // Chosen for the TreasureBox category; the egg list below serves Egg. In both, the last entry
    // also stands for every higher subcategory, so appending a picture changes what those show.
    std::vector<std::shared_ptr<engine::Sprite>> treasureCLIconSpriteList;
    std::vector<std::shared_ptr<engine::Sprite>> treasureEggIconSpriteList;
    std::string prefItemDescription = "Templates/UI/ItemView";
    std::string prefSkillItemDescription = "Templates/UI/SkillItemDescription";
    std::vector<std::shared_ptr<engine::Sprite>> dropManureIconSpriteList;
    // The line makers build their images from these three sprites and need no template.
    std::shared_ptr<engine::Sprite> horizontalLineSprite;
    std::shared_ptr<engine::Sprite> verticalLineSprite;
    std::shared_ptr<engine::Sprite> lineCornerSprite;
    std::vector<std::shared_ptr<engine::Sprite>> arenaIconSpriteList;
    std::string prefCommonMessageWindow = "Templates/UI/MsgWindowUI";
    std::vector<std::shared_ptr<engine::Sprite>> menuIndexIconSpriteList;
    std::vector<std::shared_ptr<engine::Sprite>> menuTabIconSpriteList;
    std::string prefTouchPanel = "Templates/UI/TouchPanel";
    std::string prefWebView = "Templates/UI/WebView";
    // The battle result pictures are two separate members because they are picked by a bool
    // instead of a list position.
    std::shared_ptr<engine::Sprite> raidBossBattleResultWinIconSprite;
    std::shared_ptr<engine::Sprite> raidBossBattleResultLoseIconSprite;
    std::vector<std::shared_ptr<engine::Sprite>> bonusTicketIconSpriteList;
    std::vector<std::shared_ptr<engine::Sprite>> shopPayIconSpriteList;

    // Names each non-static data member above for the engine's field handling. A new table or path
    // has to be added here as well, or it stays outside that handling.
    FIELDS(prefMonsterThumbnail, iconFrameSpriteList, iconRaritySpriteList, prefMonsterDescription,
           skillIconSpriteList, elementIconSpriteList, rarityIconSpriteList, defaultAPCostTextColor,
           reducedAPCostTextColor, monsterTargetSpriteList, allEnemyTargetTextColor, allMemberTargetTextColor,
           allMonsterTargetTextColor, prefItemIcon, treasureCLIconSpriteList, treasureEggIconSpriteList,
           prefItemDescription, prefSkillItemDescription, dropManureIconSpriteList, horizontalLineSprite,
           verticalLineSprite, lineCornerSprite, arenaIconSpriteList, prefCommonMessageWindow,
           menuIndexIconSpriteList, menuTabIconSpriteList, prefTouchPanel, prefWebView,
           raidBossBattleResultWinIconSprite, raidBossBattleResultLoseIconSprite, bonusTicketIconSpriteList,
           shopPayIconSpriteList)

    // The factory; without one a bare factory (no templates, no pictures) is made.
    static UIFactory* Instance();
    // Tests without creating anything, unlike Instance(), so it suits code that must not bring a
    // factory into being.
    static bool Exists() { return static_cast<bool>(instance); }

    // Makers: a copy of the template, not parented; the caller parents it.
    MonsterThumbnailController* MakeMonsterThumbnail();
    MonsterDescriptionWindowController* MakeMonsterDescriptionWindow();
    ItemIconController* MakeItemIcon();
    ItemDescriptionController* MakeItemDescription();
    SkillItemDescriptionController* MakeSkillItemDescription();
    UICommonMessageWindow* MakeCommonMessageWindow();
    TouchPanel* MakeTouchPanel();
    WebViewController* MakeWebView();
    // The home map of a world and its cloud layer ("quest_map01", "HomeMapCloud01" for world 1).
    HomeMapView* MakeHomeMapView(int worldID);
    engine::GameObject* MakeHomeMapCloud(int worldID);
    // D2 pads the world number with zeros to two digits, so template names must keep the leading
    // zero below 10.
    static constexpr const char* c_HomeMapViewFormat = "Templates/Home/Map/quest_map{0:D2}";
    static constexpr const char* c_HomeMapCloudFormat = "Templates/Home/Map/HomeMapCloud{0:D2}";

    engine::Image* MakeHorizontalLineImage();
    engine::Image* MakeVerticalLineImage();
    engine::Image* MakeLineCornerImage();

    // Entry at the enumeration value; none past the end of a list.
    std::shared_ptr<engine::Sprite> GetIconFrameSprite(eElement element) const;
    std::shared_ptr<engine::Sprite> GetIconRaritySprite(eMonsterRarity rarity) const;
    std::shared_ptr<engine::Sprite> GetSkillIconSprite(eSkillIconType type) const;
    std::shared_ptr<engine::Sprite> GetElementIconSprite(eElement element) const;
    std::shared_ptr<engine::Sprite> GetRarityIconSprite(eMonsterRarity rarity) const;
    std::shared_ptr<engine::Sprite> GetMonsterTargetSprite(int index) const;
    std::shared_ptr<engine::Sprite> GetDropManureIconSprite(eDropManureIconType type) const;
    std::shared_ptr<engine::Sprite> GetArenaIconSprite(eArenaOrnamentType type) const;
    std::shared_ptr<engine::Sprite> GetMenuIndexIconSprite(eMenuIndexIconType type) const;
    std::shared_ptr<engine::Sprite> GetMenuTabIconSprite(eMenuTabIconType type) const;
    std::shared_ptr<engine::Sprite> GetBonusTicketIconSprite(eBonusTicketEffectType type) const;
    std::shared_ptr<engine::Sprite> GetShopPayIconSprite(eShopPayIconType type) const;
    std::shared_ptr<engine::Sprite> GetRaidBossBattleResultIconSprite(bool isWin) const;
    // True selects reducedAPCostTextColor, false the default one.
    engine::Color GetActiveSkillAPCostTextColor(bool isReduced) const;

    // Mapped look-ups.
    static eSkillIconType GetSkillIconType(const ActiveSkillMasterInfo* skill);
    // Accepts null, which resolves to the VoidAttack picture.
    std::shared_ptr<engine::Sprite> GetSkillIconSprite(const ActiveSkillMasterInfo* skill) const;
    // The index counts only for targets without a fixed picture of their own.
    std::shared_ptr<engine::Sprite> GetMonsterTargetSprite(eActiveSkillTarget target, int index) const;
    engine::Color GetActiveSkillTargetTextColor(eActiveSkillTarget target) const;
    std::shared_ptr<engine::Sprite> GetTreasureIconSpriteWithCategory(eQuestRandomRewardCategory category,
                                                                      int subCategory) const;

    // A ready icon of a reward or price, opening; the caller parents the returned root.
    engine::GameObject* MakeObjectIcon(eObjectType objectType, int objectID, std::function<void()> onTap,
                                       std::function<void()> onLongPress);

    // Description windows, parented to the UI canvas and opened at once.
    MonsterDescriptionWindowController* ShowMonsterDescription(const MonsterMasterInfo& monster);
    ItemDescriptionController* ShowItemDescription(const ItemMasterInfo& item, bool isWindow);
    ItemDescriptionController* ShowSpecialItemDescription(const SpecialItemMasterInfo& item, bool isWindow);
    SkillItemDescriptionController* ShowSkillItemDescription(const ItemMasterInfo& item);
    // Opens nothing when the ID has no master data or the type has no description window.
    void ShowObjectDescription(eObjectType objectType, int objectID);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Only declared here; the definition is in the source file, so the template is for use by the
    // makers there.
    template <class T>
    T* Make(const std::string& path);
    engine::Image* MakeLineImage(const char* name, const std::shared_ptr<engine::Sprite>& sprite);

    // An inline static is one object shared by every source file that includes this header. Awake
    // sets it and OnDestroy clears it, each after checking that it concerns this factory.
    static inline engine::Ref<UIFactory> instance;
};
