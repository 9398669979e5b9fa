/*
 * Shows the home banners one after another, loading each picture when its turn first comes. Update
 * walks the states: LoadInit requests the picture, Load waits for it, DispInit puts it on screen
 * and Disp counts down before moving on. The sprite, load ID and failure lists are parallel and
 * indexed by m_Idx, so Init must size them before Update uses them. The arrow buttons change the
 * index and go through DispInit too, which decides whether a load is still needed.
 */
#include "home/HomeBannerController.h"

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/OpenURL.h"
#include "frame/GlobalMgr.h"
#include "home/HomeBannerDataManager.h"
#include "home/HomeWebViewPage.h"
#include "net/NetworkMgr.h"
#include "net/TextureLoadMgr.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/UIUtil.h"

bool HomeBannerController::IsBrowserURL(const std::string& url) {
    // rfind with position 0 can match at the start alone, so an address that merely contains a
    // scheme further on does not count.
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

void HomeBannerController::Init(std::function<void(int)> func) {
    HomeBannerDataManager* data = HomeBannerDataManager::Instance();
    m_Num = data->GetBannerNum();
    if (m_Num == 0) {
        // The object is not gone at once, so Update still tests for a count of 0 before it indexes
        // the empty lists.
        engine::Object::Destroy(gameObject());
        return;
    }
    m_Sprite.assign(static_cast<size_t>(m_Num), nullptr);
    // -1 marks a picture not requested yet; DispInit and OnDestroy both rely on it.
    m_LoadID.assign(static_cast<size_t>(m_Num), -1);
    m_Failed.assign(static_cast<size_t>(m_Num), false);
    m_ViewObj = engine::Template::Instantiate(prefView, transform());
    m_View = HomeBannerView::Bind(m_ViewObj.Get());
    UIUtil::SetButtonClickListener(m_View.Btn_Img.Get(), [this] { OnClickBtn_Img(); });
    if (m_Num == 1) {
        if (auto* r = m_View.Btn_R.Get()) r->gameObject()->SetActive(false);
        if (auto* l = m_View.Btn_L.Get()) l->gameObject()->SetActive(false);
    } else {
        UIUtil::SetButtonClickListener(m_View.Btn_R.Get(), [this] { OnClickBtn_Add(); });
        UIUtil::SetButtonClickListener(m_View.Btn_L.Get(), [this] { OnClickBtn_Sub(); });
    }
    m_JumpSummonFunc = std::move(func);
    m_Idx = 0;
    m_State = eState::LoadInit;
}

// The banner `step` places from `from` (1 next, -1 previous) that has not failed to load; -1 when
// every banner failed.
int HomeBannerController::NextShown(int from, int step) const {
    for (int n = 1; n <= m_Num; ++n) {
        // The second % keeps the index in range for negative steps: with 3 banners, from 0 and
        // step -1, the remainder is -1, plus 3 is 2. At n = m_Num the search reaches `from`
        // itself, so a sole usable banner is found again.
        int i = ((from + step * n) % m_Num + m_Num) % m_Num;
        if (!m_Failed[static_cast<size_t>(i)]) return i;
    }
    return -1;
}

void HomeBannerController::OnClickBtn_Add() {
    // Presses count in Disp alone. Moving the index during Load would make Update test the load ID
    // of a different banner.
    if (m_State != eState::Disp) return;
    m_Idx = m_Idx + 1 < m_Num ? m_Idx + 1 : 0;
    m_State = eState::DispInit;
}

void HomeBannerController::OnClickBtn_Sub() {
    if (m_State != eState::Disp) return;
    m_Idx = m_Idx - 1 >= 0 ? m_Idx - 1 : m_Num - 1;
    m_State = eState::DispInit;
}

void HomeBannerController::OnClickBtn_Img() {
    auto info = HomeBannerDataManager::Instance()->GetInfo(m_Idx);
    if (!info) return;
    // The URL picks the target: an empty one jumps to the summon, one with a web scheme opens the
    // browser, and a relative one is completed and shown in the web view.
    if (info->URL.empty()) {
        if (m_JumpSummonFunc) m_JumpSummonFunc(info->SummonID);
    } else if (!IsBrowserURL(info->URL)) {
        OpenWebView(NetworkMgr::ConvertFullURL(info->URL));
    } else {
        OpenWebBrowser(info->URL);
    }
}

void HomeBannerController::OpenWebBrowser(const std::string& url) {
    engine::OpenURL::Open(url);
}

void HomeBannerController::OpenWebView(const std::string& url) {
    // Closes a page still open, so there is never more than one page with one back handler.
    CloseWebView();
    engine::Transform* parent = transform()->parent() ? transform()->parent() : transform();
    m_webViewController = HomeWebViewPage::Make(parent);
    BackBtnMgr::Push([this] { CloseWebView(); });
    HomeWebViewPage::Open(m_webViewController.Get(), url, [this] { CloseWebView(); });
}

void HomeBannerController::CloseWebView() {
    WebViewController* page = m_webViewController.Get();
    // The back key and the page's own close both lead here. Without a page nothing is popped,
    // which keeps Pop paired with the Push in OpenWebView.
    if (!page) return;
    engine::Object::Destroy(page->gameObject());
    m_webViewController = nullptr;
    SEManager::Play("COMMON_CANCEL", false);
    BackBtnMgr::Pop();
}

void HomeBannerController::Update() {
    if (m_Num == 0) return;
    const size_t i = static_cast<size_t>(m_Idx);
    switch (m_State) {
        case eState::LoadInit:
            m_LoadID[i] = TextureLoadMgr::LoadReq(HomeBannerDataManager::Instance()->GetInfo(m_Idx)->Banner);
            m_State = eState::Load;
            break;
        case eState::Load:
            if (TextureLoadMgr::isError(m_LoadID[i])) {
                // A picture that cannot be had is left out of the rotation, not waited for.
                m_Failed[i] = true;
                const int next = NextShown(m_Idx, 1);
                if (next < 0) {
                    // No banner can be shown: the strip goes out of sight.
                    if (engine::GameObject* view = m_ViewObj.Get()) view->SetActive(false);
                    m_State = eState::None;
                    break;
                }
                m_Idx = next;
                m_State = eState::DispInit;
                break;
            }
            // Stays in Load and asks again at the next update until the picture is there.
            if (!TextureLoadMgr::isLoaded(m_LoadID[i])) break;
            m_Sprite[i] = TextureLoadMgr::GetSprite(m_LoadID[i]);
            m_State = eState::DispInit;
            break;
        case eState::DispInit:
            if (m_Failed[i]) {
                const int next = NextShown(m_Idx, 1);
                if (next < 0) {
                    m_State = eState::None;
                    break;
                }
                m_Idx = next;
            }
            // Reads m_Idx afresh and not i, because the skip above may have moved it. A picture
            // requested earlier is shown without a new load.
            if (m_LoadID[static_cast<size_t>(m_Idx)] < 0) {
                m_State = eState::LoadInit;
                break;
            }
            if (auto* img = m_View.BannerImg.Get()) {
                img->sprite = m_Sprite[static_cast<size_t>(m_Idx)];
                // Without a sprite the image is made transparent, so no blank rectangle shows.
                img->color.a = img->sprite ? 1.0f : 0.0f;
            }
            // Set on each entry to the display, so an arrow press also restarts the full time.
            m_CntF = dispSec;
            m_State = eState::Disp;
            break;
        case eState::Disp:
            if (m_CntF > 0.0f) {
                m_CntF -= GlobalMgr::GetDeltaTime();
                break;
            }
            m_Idx = m_Idx + 1 < m_Num ? m_Idx + 1 : 0;
            m_State = eState::DispInit;
            break;
        default:
            break;
    }
}

void HomeBannerController::OnDestroy() {
    // Releases every picture that was requested, including those that failed; entries still at -1
    // hold nothing.
    for (int id : m_LoadID)
        if (id >= 0) TextureLoadMgr::Unload(id, true);
    m_LoadID.clear();
}
