/*
 * Wraps the common monster thumbnail for the battle widgets. Make creates one, fits it to its slot
 * and initialises it; the other calls take that thumbnail and do nothing, or return null, when it
 * is missing, so callers can pass on a failed Make unchecked.
 */
#include "battle/scene/BattleUIThumbnail.h"

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/BattleTestParamLoader.h"
#include "engine/ui/RectTransform.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/MonsterModelIDMasterInfo.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

namespace BattleUIThumbnail {

engine::Ref<MonsterThumbnailController> Make(engine::Transform* parent) {
    // Checked before asking the factory, so no thumbnail is created without a place to go.
    if (!parent) return {};
    MonsterThumbnailController* thumb = UIFactory::Instance()->MakeMonsterThumbnail();
    if (!thumb) return {};
    thumb->transform()->SetParent(parent, false);
    thumb->transform()->SetAsFirstSibling();  // under the slot's own marks (buff line)
    // The common thumbnail is drawn to the size of the slot it is given.
    auto* slot = dynamic_cast<engine::RectTransform*>(parent);
    auto* own = thumb->rectTransform();
    // The width test keeps the division below from dividing by zero; a thumbnail with no width
    // keeps its own scale.
    if (slot && own && own->rect().width > 0) {
        // Width alone sets the scale, and using it for both axes keeps the proportions: a 90 wide
        // slot and a 120 wide thumbnail give 0.75.
        const float s = slot->rect().width / own->rect().width;
        thumb->transform()->SetLocalScale(engine::Vector3(s, s, 1.0f));
    }
    thumb->Init();
    return thumb;
}

void SetModel(MonsterThumbnailController* thumb, const std::string& modelName, eElement element) {
    if (thumb) thumb->SetMonsterInfo(modelName, element);
}

void SetSelectButtonEnabled(MonsterThumbnailController* thumb, bool enabled) {
    if (thumb) thumb->SetSelectButtonEnabled(enabled);
}

void SetSelectDelegate(MonsterThumbnailController* thumb, std::function<void(int)> onSelect) {
    if (thumb) thumb->selectDelegate = std::move(onSelect);
}

void SetVisible(MonsterThumbnailController* thumb, bool visible) {
    if (thumb) thumb->gameObject()->SetActive(visible);
}

engine::Animator* GetAnimator(MonsterThumbnailController* thumb) {
    // The view is a separate object that may be absent even when the thumbnail exists, so both are
    // checked.
    MonsterThumbnailView* v = thumb ? thumb->view.Get() : nullptr;
    return v ? v->animator.Get() : nullptr;
}

engine::Button* GetButton(MonsterThumbnailController* thumb) {
    MonsterThumbnailView* v = thumb ? thumb->view.Get() : nullptr;
    return v ? v->selectButton.Get() : nullptr;
}

std::string ModelName(const BattleMonsterInfo& monster) {
    // The model number is first turned into a model ID, and the name is encoded from that.
    MonsterModelIDMasterInfo id(monster.m_MdlIdx);
    return BattleTestParamLoader::EncodeModelName(id);
}

}  // namespace BattleUIThumbnail
