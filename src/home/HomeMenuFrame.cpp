/*
 * Creates, hides and closes two shared pieces of menu UI, a header and a background. Each is held
 * in a reference that also serves as its "already open" flag, so a second open does nothing and
 * the visibility calls have no effect while it is closed. Each open falls back to the home object
 * as parent when the scene gives no root for that piece.
 */
#include "home/HomeMenuFrame.h"

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "home/HomeMenuBGController.h"
#include "monster/MonsterMenuBGController.h"

void HomeMenuFrame::OpenMenuHeader() {
    if (m_Header) return;
    engine::Transform* headerParent =
        Home().menuHeaderRoot ? Home().menuHeaderRoot->transform() : Home().transform();
    if (engine::GameObject* go = engine::Template::Instantiate("Templates/UI/MonsterMenuBG", headerParent)) {
        m_Header = go->GetComponent<MonsterMenuBGController>();
        if (MonsterMenuBGController* header = m_Header.Get()) header->Open(nullptr);
    }
}

// The idle hub has no header; a menu's leaves with it.
void HomeMenuFrame::CloseMenuHeader() {
    CloseAndForget(m_Header);
}

void HomeMenuFrame::SetMenuHeaderVisible(bool visible) {
    if (MonsterMenuBGController* header = m_Header.Get()) header->gameObject()->SetActive(visible);
}

void HomeMenuFrame::OpenMenuBG() {
    if (m_Background) return;
    engine::Transform* parent = Home().menuBGRoot ? Home().menuBGRoot->transform() : Home().transform();
    engine::GameObject* go = engine::Template::Instantiate("Templates/Home/HomeMenuBG", parent);
    // A failed instantiation leaves the reference empty, so the next call tries again.
    m_Background = go ? go->GetComponent<HomeMenuBGController>() : nullptr;
    if (HomeMenuBGController* bg = m_Background.Get()) bg->Open(nullptr);
}

void HomeMenuFrame::CloseMenuBG() {
    CloseAndForget(m_Background);
}

void HomeMenuFrame::SetMenuBGVisible(bool visible) {
    if (HomeMenuBGController* bg = m_Background.Get()) bg->SetVisible(visible);
}
