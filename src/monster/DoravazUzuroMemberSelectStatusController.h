#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/ConstData.h"
#include "monster/DoravazUzuroMemberSelectStatusView.h"

class MonsterThumbnailController;
struct PlayerMonsterInfo;

// Fills a status page and switches between the status and the skill page.
class DoravazUzuroMemberSelectStatusController {
public:
    DoravazUzuroMemberSelectStatusView view;
    engine::Ref<MonsterThumbnailController> panelController;

    void InitView(const DoravazUzuroMemberSelectStatusView& statusView);
    void SetMonsterInfo(const PlayerMonsterInfo& monster);
    void ChangeInfoType();
    // Toggles the pressed skill's popup and hides the others of named skills.
    void OnSkillButtonClick(int skillIndex);
};
