/*
 * Shows one talk portrait, from the request for its file to a fade from black to full colour. Load
 * starts a request, Update polls it and builds the sprite when the texture is there, and Appear
 * then brightens it over the following frames. Separately, a static list holds the load ids of a
 * whole conversation, shared by all portraits, so that a screen can wait for the pictures before
 * it starts.
 */
#include "quest/screens/QuestUIEventTalkCharaImage.h"

#include <algorithm>

#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "frame/GlobalMgr.h"
#include "net/TextureLoadMgr.h"
#include "quest/screens/QuestTalkContent.h"

namespace {

// Pictures in the tree carry their extension; the masters name them without.
constexpr const char* kFolder = "Chara/";

int Request(const std::string& file_name) {
    if (!quest_talk::IsUsableFileName(file_name)) return -1;
    return TextureLoadMgr::LoadReq(kFolder + file_name + ".png");
}

// Errors and refused names count as ended; otherwise one bad picture would hold up the
// conversation for good.
bool Ended(int id) {
    return id < 0 || TextureLoadMgr::isLoaded(id) || TextureLoadMgr::isError(id);
}

}  // namespace

void QuestUIEventTalkCharaImage::PreloadAll(const std::vector<std::string>& file_name_list) {
    // The ids of the previous conversation are given back first, since the list is about to be
    // refilled.
    UnloadPreloads();
    for (const std::string& name : file_name_list) file_id_list.push_back(name.empty() ? -1 : Request(name));
}

bool QuestUIEventTalkCharaImage::IsPreloadAll() {
    // True for an empty list too, so a conversation without pictures does not wait.
    return std::all_of(file_id_list.begin(), file_id_list.end(), Ended);
}

void QuestUIEventTalkCharaImage::UnloadPreloads() {
    for (int id : file_id_list)
        if (id >= 0) TextureLoadMgr::Unload(id, false);
    file_id_list.clear();
}

void QuestUIEventTalkCharaImage::Awake() {
    m_Image = GetComponent<engine::Image>();
    if (!m_Image) m_Image = gameObject()->AddComponent<engine::Image>();
    m_Image->SetEnabled(false);
}

void QuestUIEventTalkCharaImage::OnDestroy() {
    Release();
}

void QuestUIEventTalkCharaImage::Release() {
    if (m_LoadID >= 0) TextureLoadMgr::Unload(m_LoadID, false);
    // Resetting the id keeps a second call, such as OnDestroy after a failed picture, from
    // unloading it twice.
    m_LoadID = -1;
}

bool QuestUIEventTalkCharaImage::HasPicture() const {
    return m_Image && m_Image->sprite != nullptr;
}

void QuestUIEventTalkCharaImage::Load(const std::string& file_name) {
    // The same speaker talking again keeps the picture and does not fade in anew.
    if (file_name == m_FileName) return;
    Release();
    m_FileName = file_name;
    m_LoadID = file_name.empty() ? -1 : Request(file_name);
    if (engine::Image* img = m_Image.Get()) {
        img->sprite = nullptr;
        img->SetEnabled(false);
    }
    SetColor(0.0f, 0.0f, 0.0f, 1.0f);
    m_Sec = 0.0f;
}

void QuestUIEventTalkCharaImage::Clear() {
    // With the name forgotten, a later Load of the same file runs in full instead of returning
    // early.
    m_FileName.clear();
    if (engine::Image* img = m_Image.Get()) img->SetEnabled(false);
}

void QuestUIEventTalkCharaImage::SkipAppear() {
    // Also works before the picture has arrived: with m_Sec at its limit, Update shows the sprite
    // later without a fade.
    m_Sec = APPEAR_SEC;
    Appear();
}

void QuestUIEventTalkCharaImage::Appear() {
    engine::Image* img = m_Image.Get();
    if (!img) return;
    m_Sec += GlobalMgr::GetDeltaTime();
    // Blends from the current colour with a growing factor, so it brightens faster than a straight
    // line. In steps of 0.1 s the factors 0.2, 0.4 and 0.6 take black to 0.2, 0.52 and about 0.81;
    // at 0.5 s the factor is 1 and the colour is white.
    img->color = engine::Color::Lerp(img->color, engine::Color::white, std::min(2.0f * m_Sec, 1.0f));
}

void QuestUIEventTalkCharaImage::SetColor(float r, float g, float b, float a) {
    if (engine::Image* img = m_Image.Get()) img->color = engine::Color(r, g, b, a);
}

void QuestUIEventTalkCharaImage::Update() {
    engine::Image* img = m_Image.Get();
    if (!img) return;
    if (img->sprite) {
        if (m_Sec < APPEAR_SEC) Appear();
        return;
    }
    if (m_LoadID < 0 || TextureLoadMgr::isError(m_LoadID) || !TextureLoadMgr::isLoaded(m_LoadID)) return;
    // A file that is no picture leaves the portrait out, as a failed load does.
    m_Texture = TextureLoadMgr::GetTexture(m_LoadID);
    if (!m_Texture) {
        // Drops the id to -1, so the following updates stop at the check above instead of asking
        // for the texture again.
        Release();
        return;
    }
    const engine::Rect rect(0.0f, 0.0f, static_cast<float>(m_Texture->GetWidth()),
                            static_cast<float>(m_Texture->GetHeight()));
    img->sprite = engine::Sprite::Create(m_Texture, rect, engine::Vector2(0.5f, 0.5f));
    img->SetEnabled(true);
}
