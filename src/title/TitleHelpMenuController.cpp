#include "title/TitleHelpMenuController.h"

#include "device/WebViewController.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "net/LoginMgr.h"
#include "net/NetworkMgr.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UIFactory.h"

WebViewController* TitleHelpMenuController::OpenWebView_FAQ(engine::GameObject* parent,
                                                            const std::string& frameTemplate) {
    const std::string url = NetworkMgr::ConvertFullURL("html/Game/faq/index.php");
    engine::GameObject* frame =
        engine::Template::Instantiate(frameTemplate, parent ? parent->transform() : nullptr);
    WebViewController* controller = frame ? frame->GetComponent<WebViewController>() : nullptr;
    if (frame && !controller) {
        // A frame made by the UI factory's template gets its page the same way.
        engine::Object::Destroy(frame);
        controller = UIFactory::Instance()->MakeWebView();
        if (controller && parent) controller->transform()->SetParent(parent->transform(), false);
    }
    if (!controller) {
        Debug::LogWarning("OpenWebView_FAQ: no web view frame at " + frameTemplate);
        return nullptr;
    }
    engine::Ref<WebViewController> ref(controller);
    BackBtnMgr::Push([ref] {
        if (WebViewController* c = ref.Get()) c->OnCloseButtonClick();
    });
    engine::HttpForm form;
    if (LoginMgr::GetUserID() != 0) form.AddField("UID", std::to_string(LoginMgr::GetUserID()));
    form.AddField("CID", LoginMgr::GetCertificationCode());
    form.AddField("AppVer", std::string(c_AppVersion) + "." + std::to_string(GlobalMgr::GetPHPVer()));
    controller->Open(
        url,
        [](const std::string& name, const std::map<std::string, std::string>&) {
            DebugMgr::Log("FAQ page message: " + name);
        },
        &form,
        [ref] {
            BackBtnMgr::Pop();
            SoundManager::PlaySE("COMMON_CANCEL", false);
            if (WebViewController* c = ref.Get()) engine::Object::Destroy(c->gameObject());
        });
    return controller;
}
