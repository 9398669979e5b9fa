/*
 * Shows the open-source licence text as a local page: the text is first saved to a cache file,
 * then a page window is opened on that file. Saving and opening must use the same file name and
 * the same number 0, or the page would look elsewhere.
 */
#include "home/HomeMenuLicenseController.h"

#include <cstdint>
#include <span>

#include "device/OpenSourceSoftwareLicenseUtil.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "frame/Debug.h"
#include "frame/TextManager.h"
#include "home/HomeWindowComponents.h"
#include "net/FileCacheMgr.h"

void HomeMenuLicenseController::Open() {
    SaveLicenseInfoToFile();
    OpenLicenseInfoFileByWebView();
}

void HomeMenuLicenseController::SaveLicenseInfoToFile() {
    const std::string text = OpenSourceSoftwareLicenseUtil::GetOpenSourceSoftwareLicenseInfo().value_or("");
    FileCacheMgr::Save(
        LicenseInfoFileName, 0,
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void HomeMenuLicenseController::OpenLicenseInfoFileByWebView() {
    RegisterHomeWindowComponents();
    engine::GameObject* go = engine::Template::Instantiate(prefWebView, transform());
    HomeMenuNewsController* page = go ? go->GetComponent<HomeMenuNewsController>() : nullptr;
    if (!page) {
        Debug::LogWarning("HomeMenuLicenseController: no page window at " + prefWebView);
        return;
    }
    webView = page;
    page->Init("file://" + FileCacheMgr::GetPath(LicenseInfoFileName, 0),
               TextManager::GetText("OptionCategory_License"), nullptr);
}
