/*
 * Drives the detail panel of a summon: it holds the list of pick-up monsters, the selected index
 * and the price, and writes the selected entry into a view made from a template. One of the two
 * Init methods comes first, since it makes the view and sets the store mode that decides whose
 * price is shown. The matching Set call then stores the list, requests its pictures and fills in
 * the texts. Paging moves the index and rewrites the texts at once, while the picture follows in
 * Update once its load has finished. Loaded texture ids belong to this controller and are released
 * on a new list or on destruction.
 */
#include "summon/SummonDetailController.h"

#include <algorithm>

#include "data/MonsterDataManager.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "net/TextureLoadMgr.h"
#include "summon/SummonViewAnimation.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"
#include "ui/ViewParts.h"

using view_parts::Show;
using view_parts::Write;

// Instantiates the view only when none is held yet, so a repeated Init reuses it. If the template
// yields no view, the method leaves without wiring a button, and the other methods check the view
// for themselves.
void SummonDetailController::MakeView() {
    if (!view)
        if (engine::GameObject* go = engine::Template::Instantiate(prefView, transform()))
            view = go->GetComponent<SummonDetailView>();
    SummonDetailView* v = view.Get();
    if (!v) return;
    UIUtil::SetButtonClickListener(
        v->monsterDetailButton.Get(), engine::IfAlive(this, [](SummonDetailController& s) {
            // The callback is looked up at the click, not when the listener is set, so it may be
            // assigned after the view is made. The index check also covers an empty list, where
            // index 0 is not below size 0.
            if (!s.onMonsterDetail) return;
            if (s.selectPickUpIndex < static_cast<int>(s.uiMonsterDataList.size()))
                s.onMonsterDetail(s.uiMonsterDataList[s.selectPickUpIndex].monsterID);
        }));
    UIUtil::SetButtonClickListener(v->prevMonsterButton.Get(),
                                   engine::IfAlive(this, &SummonDetailController::OnPrevButton));
    UIUtil::SetButtonClickListener(v->nextMonsterButton.Get(),
                                   engine::IfAlive(this, &SummonDetailController::OnNextButton));
    UIUtil::SetButtonClickListener(v->summonDecideButton.Get(),
                                   DelegateCall(this, &SummonDetailController::onSummon));
}

void SummonDetailController::InitViewSummon() {
    MakeView();
    // The mode is set before the view check, so it holds even when there is no view. In this mode
    // UpdatePickUpInfo leaves the price alone, and the one given to SetSummonPrizeInfo stays for
    // all entries.
    mStoreType = EStoreType::GACHA;
    SummonDetailView* v = view.Get();
    if (!v) return;
    UIUtil::SetButtonClickListener(v->buyRMButton.Get(),
                                   DelegateCall(this, &SummonDetailController::onBuyRM));
    UIUtil::SetButtonClickListener(v->openInfoWebButton.Get(),
                                   DelegateCall(this, &SummonDetailController::onOpenInfoWeb));
}

// Rings are not bought with stones here, and the ring shop has no rules page to open.
void SummonDetailController::InitViewRing() {
    MakeView();
    // From here on UpdatePickUpInfo takes the price from the selected entry and also writes the
    // label beside the ring count.
    mStoreType = EStoreType::RING;
    SummonDetailView* v = view.Get();
    if (!v) return;
    UIUtil::SetButtonClickListener(v->openInfoWebButton.Get(),
                                   DelegateCall(this, &SummonDetailController::onOpenInfoWeb));
    Show(v->openInfoWebButton, false);
}

void SummonDetailController::SetRingInfo(std::vector<SummonUIPrizeMonsterData> pickUpMastList, int index) {
    uiMonsterDataList = std::move(pickUpMastList);
    // std::clamp needs a lower bound that is not above the upper one, and an empty list would make
    // the upper bound -1, so that case takes index 0 directly. With three entries, an index of 5
    // becomes 2 and -1 becomes 0.
    const int count = static_cast<int>(uiMonsterDataList.size());
    // An index outside the list would show nothing and page from nowhere.
    selectPickUpIndex = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    // The price is taken from the entry here whatever the store mode is, because UpdatePickUpInfo
    // does so only in ring mode.
    if (count > 0) {
        price = uiMonsterDataList[static_cast<size_t>(selectPickUpIndex)].price;
        if (SummonDetailView* v = view.Get())
            Write(v->summonPriceText, engine::Format(TextManager::GetText(AllText::CommonRMFormat), price));
    }
    ShowPaging();
    // The old ids must be released before LoadTextures replaces the vector that holds them, or
    // nothing would be left to unload them by. The index is already settled, as UpdatePickUpInfo
    // reads the entry through it.
    UnloadTextures();
    LoadTextures();
    UpdatePickUpInfo();
}

// Writes only the count. The label next to it comes from UpdatePickUpInfo, so the two can be
// refreshed independently.
void SummonDetailController::SetRing(int ring) {
    if (SummonDetailView* v = view.Get())
        Write(v->ringShopNum, engine::Format(TextManager::GetText(AllText::CommonRingFormat), ring));
}

// Paging needs at least two entries; with none or one, both buttons are hidden. It depends on the
// list size alone, so it runs once per new list and not on each page turn.
void SummonDetailController::ShowPaging() {
    SummonDetailView* v = view.Get();
    if (!v) return;
    const bool paging = uiMonsterDataList.size() > 1;
    Show(v->prevMonsterButton, paging);
    Show(v->nextMonsterButton, paging);
}

// Takes one price for the whole list, unlike SetRingInfo, where each entry brings its own. The
// price is stored even without a view, so GetPrice answers correctly either way.
void SummonDetailController::SetSummonPrizeInfo(int newPrice,
                                                std::vector<SummonUIPrizeMonsterData> pickUpMastList) {
    SummonDetailView* v = view.Get();
    if (v) Write(v->summonPriceText, engine::Format(TextManager::GetText(AllText::CommonRMFormat), newPrice));
    price = newPrice;
    uiMonsterDataList = std::move(pickUpMastList);
    // Back to the first entry before anything reads the new list, since the old index may lie past
    // its end.
    selectPickUpIndex = 0;
    ShowPaging();
    UnloadTextures();
    LoadTextures();
    UpdatePickUpInfo();
}

void SummonDetailController::OnPrevButton() {
    const int count = static_cast<int>(uiMonsterDataList.size());
    if (count == 0) return;
    // Adding count before the modulo keeps the left side from going negative, as % in C++ keeps
    // the sign of its left operand. With three entries, index 0 gives (0 + 3 - 1) % 3 = 2, which
    // wraps to the last one.
    selectPickUpIndex = (selectPickUpIndex + count - 1) % count;
    UpdatePickUpInfo();
}

void SummonDetailController::OnNextButton() {
    const int count = static_cast<int>(uiMonsterDataList.size());
    if (count == 0) return;
    // Wraps forward past the end: with three entries, index 2 gives (2 + 3 + 1) % 3 = 0.
    selectPickUpIndex = (selectPickUpIndex + count + 1) % count;
    UpdatePickUpInfo();
}

// Passes the view's animator and opening state on to the shared animation helper together with the
// end callback. Without a view the animator is null, and what happens to the callback is then up
// to the helper.
void SummonDetailController::Open(std::function<void()> onAnimationEnd) {
    SummonDetailView* v = view.Get();
    summon_ui::PlayViewAnimation(*this, v ? v->animator : nullptr, v ? v->openStateName : "",
                                 std::move(onAnimationEnd));
}

void SummonDetailController::Close(std::function<void()> onAnimationEnd) {
    SummonDetailView* v = view.Get();
    summon_ui::PlayViewAnimation(*this, v ? v->animator : nullptr, v ? v->closeStateName : "",
                                 std::move(onAnimationEnd));
}

// Requests the pictures of all entries up front, so paging does not have to start a load. The ids
// stay parallel to uiMonsterDataList: an entry without a URL still gets a slot, marked -1, or
// every later picture would belong to the wrong monster.
void SummonDetailController::LoadTextures() {
    std::vector<int> ids;
    ids.reserve(uiMonsterDataList.size());
    for (const SummonUIPrizeMonsterData& entry : uiMonsterDataList)
        ids.push_back(entry.imageURL.empty() ? -1 : TextureLoadMgr::LoadReq(entry.imageURL));
    mImageTexID = std::move(ids);
    // Hidden until Update has a loaded sprite for the selected entry, so that a picture from the
    // previous list is not shown beside the new texts.
    if (view) Show(view->monsterImage, false);
}

void SummonDetailController::UnloadTextures() {
    // An empty optional means that no loads are held, which makes a second call do nothing.
    // OnDestroy can therefore call this whether or not a list was ever set.
    if (!mImageTexID) return;
    for (int id : *mImageTexID) TextureLoadMgr::Unload(id, true);
    mImageTexID.reset();
    // With -1 no index counts as shown, so Update assigns a sprite again even if the new list
    // starts at the same index as the old one.
    intoTexIndex = -1;
}

// The pictures are released with the screen: nothing else holds their loads.
void SummonDetailController::OnDestroy() {
    UnloadTextures();
}

// Polls until the selected picture is loaded, then assigns it once. The comparison of the two
// indexes ends the work early on later frames, and paging makes them differ again.
void SummonDetailController::Update() {
    if (!mImageTexID || selectPickUpIndex == intoTexIndex) return;
    // An empty list still leaves an engaged but empty id vector with index 0, so the size has to
    // be checked before the access.
    if (selectPickUpIndex >= static_cast<int>(mImageTexID->size())) return;
    const int id = (*mImageTexID)[static_cast<size_t>(selectPickUpIndex)];
    // An id of -1 has no load to wait for, and a pending load is simply tried again on the next
    // frame.
    if (id == -1 || !TextureLoadMgr::isLoaded(id)) return;
    if (SummonDetailView* v = view.Get())
        if (engine::Image* image = v->monsterImage.Get()) {
            image->sprite = TextureLoadMgr::GetSprite(id);
            Show(v->monsterImage, true);
        }
    intoTexIndex = selectPickUpIndex;
}

// Fills in everything about the selected entry except its picture, which Update handles. With an
// empty list it returns before touching the view, so the texts stay as they were.
void SummonDetailController::UpdatePickUpInfo() {
    if (selectPickUpIndex >= static_cast<int>(uiMonsterDataList.size())) return;
    SummonDetailView* v = view.Get();
    if (!v) return;
    const SummonUIPrizeMonsterData& entry = uiMonsterDataList[static_cast<size_t>(selectPickUpIndex)];
    // In ring mode the price changes with the page, and the stored price must follow so that
    // GetPrice agrees with the text on screen.
    if (mStoreType == EStoreType::RING) {
        Write(v->summonPriceText, engine::Format(TextManager::GetText(AllText::CommonRMFormat), entry.price));
        price = entry.price;
    }
    MonsterDataManager* data = MonsterDataManager::Instance();
    // Each of the three lookups may come back empty, and each block below is guarded separately,
    // so an entry lacking one skill still shows the rest.
    const auto monster = data->GetMonsterMasterInfo(entry.monsterID);
    const auto active = data->GetActiveSkillMasterInfo(entry.activeSkillID);
    const auto passive = data->GetPassiveSkillMasterInfo(entry.passiveSkillID);
    UIFactory* factory = UIFactory::Instance();
    if (monster) {
        Write(v->monsterNameText, monster->name);
        if (factory && v->monsterElementImage)
            v->monsterElementImage->sprite = factory->GetElementIconSprite(monster->element);
        if (factory && v->monsterRarityImage)
            v->monsterRarityImage->sprite = factory->GetRarityIconSprite(monster->rarity);
        const int rarity = static_cast<int>(monster->rarity);
        // The rarity counts from zero and the comparison includes it, so a rarity value of 2
        // enables the images at 0, 1 and 2, three stars in all. Images above that are disabled,
        // which clears stars left from a rarer monster.
        for (size_t i = 0; i < v->monsterRarityStarImageList.size(); ++i)
            if (engine::Image* star = v->monsterRarityStarImageList[i].Get())
                star->SetEnabled(static_cast<int>(i) <= rarity);
        Write(v->monsterMaxLevel, std::to_string(monster->maxLevel));
        Write(v->monsterCost, std::to_string(monster->cost));
    }
    Write(v->monsterMaxLevelText, TextManager::GetText(AllText::HomeSummonDetailMaxLevel));
    Write(v->monsterCostText, TextManager::GetText(AllText::HomeSummonDetailCost));
    // Shown or hidden on every page turn, so the skill of the previous monster does not remain
    // when this one has none, and comes back when the next one has one.
    Show(v->activeSkillIconImage, static_cast<bool>(active));
    Show(v->activeSkillNameText, static_cast<bool>(active));
    Show(v->activeSkillDescriptionText, static_cast<bool>(active));
    if (active) {
        if (factory && v->activeSkillIconImage)
            v->activeSkillIconImage->sprite = factory->GetSkillIconSprite(active.get());
        Write(v->activeSkillNameText, active->name);
        Write(v->activeSkillDescriptionText, active->description);
    }
    Show(v->passiveSkillNameText, static_cast<bool>(passive));
    Show(v->passiveSkillDescriptionText, static_cast<bool>(passive));
    if (passive) {
        Write(v->passiveSkillNameText, passive->name);
        Write(v->passiveSkillDescriptionText, passive->description);
    }
    if (mStoreType == EStoreType::RING)
        Write(v->ringShopNumName, TextManager::GetText(AllText::RingShopNumName));
}
