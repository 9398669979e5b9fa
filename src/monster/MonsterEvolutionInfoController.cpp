/*
 * Shows the price and materials of one evolution and decides whether the player may go ahead.
 * Awake builds the view and wires the decide button; SetEvolutionInfo can then be called again for
 * each candidate and rewrites the rows, the price and the button. The result of the check is kept
 * nowhere but in the button's interactable state, which IsDecideEnabled reads back.
 */
#include "monster/MonsterEvolutionInfoController.h"

#include <utility>

#include "data/ItemIconController.h"
#include "data/ItemLogic.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "monster/MonsterEvolutionComponents.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

void MonsterEvolutionInfoController::Awake() {
    RegisterMonsterEvolutionComponents();
    if (engine::GameObject* copy = engine::Template::Instantiate(viewPrefab, transform()))
        view = copy->GetComponent<MonsterEvolveWindowCView>();
    if (MonsterEvolveWindowCView* v = view.Get())
        UIUtil::SetButtonClickListener(v->decideButton.Get(),
                                       DelegateCall(this, &MonsterEvolutionInfoController::onDecide));
}

void MonsterEvolutionInfoController::Open(std::function<void()> onOpen) {
    // There is no animation here, so the callback runs before Open returns; callers must be ready
    // for that. Close does the same.
    if (onOpen) onOpen();
}

void MonsterEvolutionInfoController::Close(std::function<void()> onClose) {
    if (onClose) onClose();
}

void MonsterEvolutionInfoController::SetEvolutionInfo(
    const PlayerInfo& playerInfo, const PlayerMonsterInfo& baseMonsterInfo,
    const MonsterEvolutionMasterInfo& evolutionMast,
    const std::vector<MasterRef<MonsterEvolutionMaterialMasterInfo>>& materialMastList) {
    auto baseMast = baseMonsterInfo.monsterMaster();
    // Starts from the base monster's own condition. The loop can only turn this to false, so one
    // short material is enough to block the evolution.
    bool ready = baseMast && PlayerLogic::IsPlayerMonsterEvolutionEnabled(baseMonsterInfo, *baseMast);
    MonsterEvolveWindowCView* v = view.Get();
    // Walks the fixed number of rows, not the list, so rows beyond the list's end are hidden. At
    // most five entries of the list are read.
    for (int i = 0; i < kMaterialRowNum; ++i) {
        const auto at = static_cast<size_t>(i);
        // The icon of an earlier call goes, so paging through candidates never stacks them.
        if (m_Icons[at]) engine::Object::Destroy(m_Icons[at].Get());
        m_Icons[at] = {};
        MonsterEvolveWindowCView::MaterialView* row =
            v && at < v->materialViewList.size() ? &v->materialViewList[at] : nullptr;
        const MonsterEvolutionMaterialMasterInfo* material =
            at < materialMastList.size() ? materialMastList[at].get() : nullptr;
        // An empty slot counts as no requirement and leaves the readiness as it is.
        if (!material) {
            if (row && row->root) row->root->SetActive(false);
            continue;
        }
        const int owned = PlayerLogic::GetObjectNum(playerInfo, eObjectType::Item, material->materialID);
        const bool enough = owned >= material->materialNum;
        // Comes before the row test, so a material still counts when the view has no row to show
        // it.
        if (!enough) ready = false;
        if (!row) continue;
        if (row->root) row->root->SetActive(true);
        if (auto itemMast = ItemLogic::GetItemMasterInfo(material->materialID)) {
            if (ItemIconController* icon = UIFactory::Instance()->MakeItemIcon()) {
                icon->SetItemMast(itemMast, eObjectType::Item);
                // The master reference is captured by value because the press comes long after
                // this local has gone.
                icon->SetLongPressDelegate(
                    [itemMast](int) { UIFactory::Instance()->ShowItemDescription(*itemMast, false); });
                icon->SetSelectButtonEnabled(true);
                if (row->iconRoot) icon->transform()->SetParent(row->iconRoot.Get(), false);
                m_Icons[at] = icon->gameObject();
            }
        }
        if (engine::Text* num = row->numText.Get()) {
            // Owning 3 of 5 gives "3/5" in the short colour; 5 of 5 gives the default colour,
            // since an equal count is enough.
            num->text = engine::Format("{0}/{1}", owned, material->materialNum);
            num->color = enough ? defaultMaterialNumTextColor : shortMaterialNumTextColor;
        }
    }
    if (v && v->goldText) v->goldText->text = engine::Format("{0}", evolutionMast.price);
    // Gold equal to the price suffices: 1000 against a price of 1000 leaves the button enabled if
    // the rest is ready.
    if (v && v->decideButton) v->decideButton->interactable = ready && playerInfo.gm >= evolutionMast.price;
}

bool MonsterEvolutionInfoController::IsDecideEnabled() const {
    // False also while there is no view or button, so a caller needn't test for them.
    MonsterEvolveWindowCView* v = view.Get();
    return v && v->decideButton && v->decideButton->interactable;
}
