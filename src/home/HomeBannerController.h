#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/WebViewController.h"
#include "engine/assets/Texture.h"
#include "engine/data/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "home/HomeBannerView.h"
#include "ui/UIBehaviour.h"

// The rotating banner strip of the home screen: loads each picture the first time its banner comes
// up, shows each banner for dispSec seconds, steps with two arrows, and opens a banner's target
// on a tap.
class HomeBannerController : public UIBehaviour {
    ENGINE_COMPONENT(HomeBannerController)
public:
    enum class eState : int { Init = 0, LoadInit = 1, Load = 2, DispInit = 3, Disp = 4, None = 5 };

    HomeBannerController() = default;
    HomeBannerController(const HomeBannerController& other)
        : UIBehaviour(other), prefView(other.prefView), dispSec(other.dispSec) {}

    std::string prefView = "Templates/Home/HomeBannerView";
    float dispSec = 5.0f;

    FIELDS(prefView, dispSec)

    void Init(std::function<void(int)> func);
    void OnClickBtn_Add();
    void OnClickBtn_Sub();
    void OnClickBtn_Img();
    void OpenWebBrowser(const std::string& url);
    void OpenWebView(const std::string& url);
    void CloseWebView();

    eState GetState() const { return m_State; }
    int GetIdx() const { return m_Idx; }
    int GetNum() const { return m_Num; }
    int GetLoadID(int idx) const { return m_LoadID[static_cast<size_t>(idx)]; }
    WebViewController* GetWebView() const { return m_webViewController.Get(); }
    const HomeBannerView& View() const { return m_View; }

    // Where a tap on an address goes: the device browser only for a full http(s) address, else
    // the game's own pages.
    static bool IsBrowserURL(const std::string& url);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    int NextShown(int from, int step) const;

    HomeBannerView m_View;
    engine::Ref<engine::GameObject> m_ViewObj;
    engine::Ref<WebViewController> m_webViewController;
    std::vector<std::shared_ptr<engine::Sprite>> m_Sprite;
    std::vector<int> m_LoadID;
    std::vector<bool> m_Failed;
    int m_Num = 0;
    int m_Idx = 0;
    float m_CntF = 0.0f;
    eState m_State = eState::None;
    std::function<void(int)> m_JumpSummonFunc;
};
