#pragma once

#include <functional>
#include <string>

#include "data/MonsterEnums.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Button;
class Transform;
}  // namespace engine
class BattleMonsterInfo;
class MonsterThumbnailController;

// The battle widgets' use of the common monster thumbnail, in one place.
namespace BattleUIThumbnail {

// A thumbnail from the UI factory under `parent` (local placement kept), initialised; none when
// the factory cannot make one.
engine::Ref<MonsterThumbnailController> Make(engine::Transform* parent);
void SetModel(MonsterThumbnailController* thumb, const std::string& modelName, eElement element);
void SetSelectButtonEnabled(MonsterThumbnailController* thumb, bool enabled);
void SetSelectDelegate(MonsterThumbnailController* thumb, std::function<void(int)> onSelect);
void SetVisible(MonsterThumbnailController* thumb, bool visible);
engine::Animator* GetAnimator(MonsterThumbnailController* thumb);
engine::Button* GetButton(MonsterThumbnailController* thumb);
// The model name of a unit's model number.
std::string ModelName(const BattleMonsterInfo& monster);

}  // namespace BattleUIThumbnail
