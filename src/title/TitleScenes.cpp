#include "title/TitleScenes.h"

#include <memory>
#include <utility>

#include "app/CommonServices.h"
#include "data/PlayerDataManager.h"
#include "data/VCMng.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "payment/PaymentManager.h"
#include "shop/RStoreMng.h"
#include "title/BootScene.h"
#include "title/CharaMakeSceneController.h"
#include "title/PlayerAvatarModel.h"
#include "title/PlayerAvatarPart.h"
#include "title/PlayerViewController.h"
#include "title/TitleComponents.h"
#include "title/TitleMainController.h"
#if VANDREL_DEBUG_GUI
#include "devtools/TitleDebug.h"
#endif

namespace {

// A scene root object laid out over the whole canvas it will be put on.
engine::GameObject* ScreenRoot(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto rect = std::make_unique<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    go->ReplaceTransform(std::move(rect));
    return go;
}

}  // namespace

namespace TitleScenes {

void BuildBoot() {
    InstallCommonServices();
    RegisterTitleComponents();
    if (!VCMng::Instance()) engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
    engine::GameObject::Create("BootScene")->AddComponent<BootScene>();
}

void BuildTitle() {
    InstallCommonServices();
    RegisterTitleComponents();
    if (!VCMng::Instance()) engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
    // The store's managers live from here to the end of the run, beside the stone manager.
    if (!PaymentManager::Instance())
        engine::GameObject::Create("PaymentManager")->AddComponent<PaymentManager>();
    if (!RStoreMng::Instance()) engine::GameObject::Create("RStoreMng")->AddComponent<RStoreMng>();
    ScreenRoot("TitleMainController")->AddComponent<TitleMainController>();
#if VANDREL_DEBUG_GUI
    engine::GameObject::Create("TitleDebug")->AddComponent<TitleDebug>();
#endif
}

}  // namespace TitleScenes

namespace TitleScenes {

void BuildCharaMake() {
    InstallCommonServices();
    RegisterTitleComponents();
    using PartsData = CharaMakeWindowController::PartsData;
    std::shared_ptr<engine::Sprite> icon, swatch;
    engine::LoadAsset("Test/Sprites/disc", icon);
    engine::LoadAsset("Test/Sprites/frame", swatch);
    auto entry = [&icon](int id) { return PartsData{icon, engine::Color::white, id}; };
    // Colour choices show a light swatch that their colour tints.
    auto colour = [&swatch](int id) { return PartsData{swatch, engine::Color::white, id}; };

    // The backdrop: the preview's camera in front of the avatar, which faces it.
    engine::GameObject* bgRoot = engine::GameObject::Create("BG");
    engine::GameObject* camera = engine::GameObject::Create("BGCamera", bgRoot->transform());
    camera->transform()->SetLocalPosition({-0.57f, 0.3f, -10.0f});
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 2.3f;
    cam->depth = 0;
    cam->cullingMask = ~(1 << 5);
    cam->backgroundColor = engine::Color(0.56f, 0.74f, 0.86f, 1.0f);
    engine::GameObject* view = engine::GameObject::Create("PlayerView");
    view->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* player = view->AddComponent<PlayerViewController>();

    engine::GameObject* root = ScreenRoot("CharaMakeSceneController");
    auto* scene = root->AddComponent<CharaMakeSceneController>();
    scene->bgRoot = bgRoot;
    scene->bgCamera = camera;
    scene->playerViewController = player;
    // The choice lists: every hair style of a gender, drawn as the head it gives, the eight
    // faces, every colour.
    auto* pdm = PlayerDataManager::Instance();
    if (const auto& parts = pdm->GetPlayerAvatarPartMasterInfoList())
        for (const auto& part : *parts)
            if (part && part->partType == ePart::Head) {
                const bool female = part->gender == eGender::Female;
                (female ? scene->femaleHairStylePartsDataList : scene->maleHairStylePartsDataList)
                    .push_back(PartsData{PlayerAvatarPart::HairStyleIcon(part->dataID, female),
                                         engine::Color::white, part->avatarPartID});
            }
    // A face choice shows the face itself in a light skin tone.
    for (int face = 1; face <= PlayerAvatarModel::FACE_MAX; ++face) {
        const auto index = static_cast<size_t>(face - 1);
        const engine::Color skin(1.0f, 0.86f, 0.74f, 1.0f);
        for (auto [list, table] :
             {std::pair{&scene->maleFacePartsDataList, &PlayerAvatarModel::face_tex_m},
              std::pair{&scene->femaleFacePartsDataList, &PlayerAvatarModel::face_tex_f}}) {
            std::shared_ptr<engine::Sprite> picture;
            engine::LoadAsset((*table)[index], picture);
            // The texture holds the face's four expressions; the choice shows the usual one,
            // the bottom left quarter.
            if (picture && picture->texture)
                picture = engine::Sprite::Create(
                    picture->texture, engine::Rect(0, 0, picture->rect.width / 2, picture->rect.height / 2),
                    {0.5f, 0.5f});
            list->push_back(picture ? PartsData{picture, skin, face} : entry(face));
        }
    }
    if (const auto& list = pdm->GetPlayerAvatarHairColorMasterInfoList())
        for (const auto& c : *list) scene->hairColorPartsDataList.push_back(colour(c->hairColorID));
    if (const auto& list = pdm->GetPlayerAvatarSkinColorMasterInfoList())
        for (const auto& c : *list) scene->skinColorPartsDataList.push_back(colour(c->skinColorID));
    if (const auto& list = pdm->GetPlayerAvatarEyeColorMasterInfoList())
        for (const auto& c : *list) scene->eyeColorPartsDataList.push_back(colour(c->eyeColorID));
    // A list the masters leave empty still offers one choice.
    for (auto* list :
         {&scene->maleHairStylePartsDataList, &scene->femaleHairStylePartsDataList,
          &scene->hairColorPartsDataList, &scene->skinColorPartsDataList, &scene->eyeColorPartsDataList})
        if (list->empty()) list->push_back(entry(1));
}

}  // namespace TitleScenes
