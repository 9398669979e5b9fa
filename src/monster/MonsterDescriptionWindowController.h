#pragma once

#include <string>

#include "data/MonsterMasterInfo.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "ui/UIBehaviour.h"
#include "ui/UIPopupWindowStacker.h"

class MonsterThumbnailController;

// The parts of the monster description window.
class MonsterDescriptionWindowView : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterDescriptionWindowView)
public:
    MonsterDescriptionWindowView() = default;
    MonsterDescriptionWindowView(const MonsterDescriptionWindowView&) = default;

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Transform> thumbnailRoot;
    engine::Ref<engine::Button> closeButton;

    FIELDS(nameText, descriptionText, thumbnailRoot, closeButton)
};

// A monster's name, description and thumbnail in a popup of its own, closed by its close button
// or the back key; the popup destroys the holder once it has closed.
class MonsterDescriptionWindowController : public UIBehaviour {
    ENGINE_COMPONENT(MonsterDescriptionWindowController)
public:
    MonsterDescriptionWindowController() = default;
    MonsterDescriptionWindowController(const MonsterDescriptionWindowController& other)
        : UIBehaviour(other), prefStacker(other.prefStacker), prefWindow(other.prefWindow) {}

    std::string prefStacker = "Templates/UI/PopupStacker";
    std::string prefWindow = "Templates/UI/MonsterDescriptionWindowView";

    FIELDS(prefStacker, prefWindow)

    void Init(const MonsterMasterInfo& monster, engine::Transform* root);
    void Close();

    MonsterDescriptionWindowView* View() const { return m_View.Get(); }
    MonsterThumbnailController* Thumbnail() const { return m_Thumbnail.Get(); }
    bool IsOpen() const { return m_Open; }

protected:
    void Update() override;

private:
    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<MonsterDescriptionWindowView> m_View;
    engine::Ref<MonsterThumbnailController> m_Thumbnail;
    bool m_Open = false;
};
