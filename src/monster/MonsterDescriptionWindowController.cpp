/*
 * Shows one monster in a popup window and removes itself afterwards. Init builds the stacker,
 * pushes the window and fills it; Close starts the closing, and Update destroys the holder when
 * the stacker has emptied. The open flag links the three.
 */
#include "monster/MonsterDescriptionWindowController.h"

#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UIFactory.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

void MonsterDescriptionWindowController::Init(const MonsterMasterInfo& monster, engine::Transform* root) {
    // Registration comes before the templates are instantiated, because their components are
    // looked up by type right after.
    RegisterUIComponents();
    if (root) transform()->SetParent(root, false);
    if (!m_Stacker) {
        if (engine::GameObject* s = engine::Template::Instantiate(prefStacker, transform()))
            m_Stacker = s->GetComponent<UIPopupWindowStacker>();
    }
    UIPopupWindowStacker* stacker = m_Stacker.Get();
    if (!stacker) return;
    engine::GameObject* window = stacker->Push(prefWindow);
    if (!window) return;
    m_View = window->GetComponentInChildren<MonsterDescriptionWindowView>(true);
    // Set before the view is tested, so a window without its view component can still be closed by
    // the back key.
    m_Open = true;
    auto close = engine::IfAlive(this, &MonsterDescriptionWindowController::Close);
    BackBtnMgr::Push(close);
    MonsterDescriptionWindowView* v = m_View.Get();
    if (!v) return;
    if (v->nameText) v->nameText->text = monster.name;
    if (v->descriptionText) v->descriptionText->text = monster.description;
    UIUtil::SetButtonClickListener(v->closeButton.Get(), close);
    if (v->thumbnailRoot) {
        if (MonsterThumbnailController* thumb = UIFactory::Instance()->MakeMonsterThumbnail()) {
            thumb->transform()->SetParent(v->thumbnailRoot.Get(), false);
            thumb->SetMonsterInfo(&monster, 1, monster.monsterID);
            thumb->SetLevelVisible(false);
            thumb->SetSelectButtonEnabled(false);
            thumb->Open();
            m_Thumbnail = thumb;
        }
    }
}

void MonsterDescriptionWindowController::Close() {
    // The close button and the back key share this method. Without the guard a second call would
    // pop a back entry that belongs to another screen.
    if (!m_Open) return;
    m_Open = false;
    BackBtnMgr::Pop();
    SoundManager::PlaySE("COMMON_CANCEL", false);
    if (UIPopupWindowStacker* stacker = m_Stacker.Get()) stacker->Pop();
}

void MonsterDescriptionWindowController::Update() {
    // The holder goes once its popup has played its close to the end.
    if (!m_Open && m_Stacker && m_Stacker->IsEmpty() && m_Stacker->transform()->childCount() == 0)
        engine::Object::Destroy(gameObject());
}
