#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "home/HomeMenuNewsController.h"
#include "ui/UIBehaviour.h"

// The open-source licence page: the platform's licence text written to the cache folder, then
// shown from there in a page window.
class HomeMenuLicenseController : public UIBehaviour {
    ENGINE_COMPONENT(HomeMenuLicenseController)
public:
    HomeMenuLicenseController() = default;
    HomeMenuLicenseController(const HomeMenuLicenseController& other)
        : UIBehaviour(other), prefWebView(other.prefWebView) {}

    static constexpr const char* LicenseInfoFileName = "OSSLicense.txt";

    std::string prefWebView = "Templates/Home/NewsPage";

    FIELDS(prefWebView)

    engine::Ref<HomeMenuNewsController> webView;

    void Open();
    void SaveLicenseInfoToFile();
    void OpenLicenseInfoFileByWebView();
};
