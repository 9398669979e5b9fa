#include "battle/scene/BattleUIThumbnail.h"

#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/BattleTestParamLoader.h"
#include "ui/MonsterModelIDMasterInfo.h"

namespace BattleUIThumbnail {

engine::Ref<MonsterThumbnailController> Make(engine::Transform*) {
    return {};
}
void SetBattleMonsterInfo(MonsterThumbnailController*, int, const BattleMonsterInfo*, bool) {}
void SetModel(MonsterThumbnailController*, const std::string&, eElement) {}
void SetSelectButtonEnabled(MonsterThumbnailController*, bool) {}
void SetSelectDelegate(MonsterThumbnailController*, std::function<void(int)>) {}
void SetVisible(MonsterThumbnailController*, bool) {}
engine::Animator* GetAnimator(MonsterThumbnailController*) {
    return nullptr;
}
engine::Button* GetButton(MonsterThumbnailController*) {
    return nullptr;
}

std::string ModelName(const BattleMonsterInfo& monster) {
    MonsterModelIDMasterInfo id(monster.m_MdlIdx);
    return BattleTestParamLoader::EncodeModelName(id);
}

}  // namespace BattleUIThumbnail
