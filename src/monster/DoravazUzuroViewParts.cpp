#include "monster/DoravazUzuroViewParts.h"

#include "monster/MonsterThumbnailController.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

namespace party_view {

MonsterThumbnailController* MakeThumbnail(engine::Transform* parent) {
    MonsterThumbnailController* thumb = UIFactory::Instance()->MakeMonsterThumbnail();
    if (!thumb) return nullptr;
    if (parent) thumb->transform()->SetParent(parent, false);
    thumb->Init();
    thumb->SetMonsterInfo(static_cast<const MonsterMasterInfo*>(nullptr), 0, 0);
    return thumb;
}

void PlayAndCall(engine::Behaviour& owner, const engine::Ref<engine::Animator>& animator,
                 const std::string& state, std::function<void()> done) {
    if (!animator) {
        if (done) done();
        return;
    }
    owner.StartRoutine(UIUtil::PlayAnimationAndWaitEnd(animator, state, std::move(done)));
}

}  // namespace party_view
