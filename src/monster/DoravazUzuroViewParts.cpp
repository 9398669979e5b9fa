/*
 * Creates cleared thumbnails and runs window animations with a callback at their end, so that
 * callers need no special case for a view without an animator.
 */
#include "monster/DoravazUzuroViewParts.h"

#include "engine/core/Object.h"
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
    // Without an animator done runs before this function returns, so callers must not count on a
    // delay.
    if (!animator) {
        if (done) done();
        return;
    }
    owner.StartRoutine(UIUtil::PlayAnimationAndWaitEnd(animator, state, std::move(done)));
}

void CloseAndDestroy(engine::Behaviour& dialog, const engine::Ref<engine::Animator>& animator,
                     const std::string& state, std::function<void()> onAnimationEnd) {
    // The object is fetched now and held by the callback, which then doesn't need the dialog.
    // onAnimationEnd runs before Destroy.
    engine::GameObject* go = dialog.gameObject();
    PlayAndCall(dialog, animator, state, [go, done = std::move(onAnimationEnd)] {
        if (done) done();
        engine::Object::Destroy(go);
    });
}

}  // namespace party_view
