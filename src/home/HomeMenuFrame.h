#pragma once

#include "home/HomeFlow.h"

class HomeMenuBGController;
class MonsterMenuBGController;

// The menu header and the menu background the feature menus share. A menu switched directly to
// another keeps both; the states that do without them close them.
class HomeMenuFrame : public HomeFlow {
public:
    using HomeFlow::HomeFlow;

    MonsterMenuBGController* Header() const { return m_Header.Get(); }
    HomeMenuBGController* Background() const { return m_Background.Get(); }

    void OpenMenuHeader();
    void CloseMenuHeader();
    void SetMenuHeaderVisible(bool visible);
    void OpenMenuBG();
    void CloseMenuBG();
    void SetMenuBGVisible(bool visible);

private:
    engine::Ref<MonsterMenuBGController> m_Header;
    engine::Ref<HomeMenuBGController> m_Background;
};
