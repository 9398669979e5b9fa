#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/ConstData.h"

class MonsterThumbnailController;
struct PlayerMonsterInfo;

// The parts of a monster's status page and skill page.
struct DoravazUzuroMemberSelectStatusView {
    struct SkillView {
        engine::Ref<engine::Text> nameText, levelText;
        engine::Ref<engine::Image> iconImage;
        engine::Ref<engine::Button> infoButton;
        engine::Ref<engine::GameObject> popupRoot;
        engine::Ref<engine::Text> descriptionText;
    };

    engine::Ref<engine::Transform> monsterPanelRoot;
    engine::Ref<engine::Text> hpValueText, apValueText, atkValueText, defValueText, spdValueText,
        wisValueText, gutValueText;
    engine::Ref<engine::Text> monsterNameText;
    engine::Ref<engine::GameObject> statusRoot;
    std::array<SkillView, ConstData::MonsterActiveSkillNum> skillViewList;
    engine::Ref<engine::GameObject> skillRoot;

    static DoravazUzuroMemberSelectStatusView Bind(engine::GameObject* root);
};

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
