#pragma once

#include <string>

#include "data/ItemMasterInfo.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "monster/SkillItemDescriptionView.h"
#include "ui/UIBehaviour.h"
#include "ui/UIPopupWindowStacker.h"

// The description of a skill feed or a skill manure with its partner item (the manure a feed
// grows, the feed a manure is made from), in a popup of its own closed by its button or the back key.
class SkillItemDescriptionController : public UIBehaviour {
    ENGINE_COMPONENT(SkillItemDescriptionController)
public:
    SkillItemDescriptionController() = default;
    SkillItemDescriptionController(const SkillItemDescriptionController& other)
        : UIBehaviour(other), prefStacker(other.prefStacker), prefWindow(other.prefWindow) {}

    std::string prefStacker = "Templates/UI/PopupStacker";
    std::string prefWindow = "Templates/UI/SkillItemDescriptionView";

    FIELDS(prefStacker, prefWindow)

    void Open(const ItemMasterInfo& itemMast, engine::Transform* root);
    void Close();

    SkillItemDescriptionView* View() const { return m_View.Get(); }
    // The items shown: the feed and the manure that belong together (0 for none).
    int FeedItemID() const { return m_FeedItemID; }
    int ManureItemID() const { return m_ManureItemID; }
    bool IsOpen() const { return m_Open; }

protected:
    void Update() override;

private:
    void ShowSkill(SkillItemDescriptionView& v);

    engine::Ref<UIPopupWindowStacker> m_Stacker;
    engine::Ref<SkillItemDescriptionView> m_View;
    int m_FeedItemID = 0;
    int m_ManureItemID = 0;
    bool m_Open = false;
};
