#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

// One portrait: loads its picture from the download tree and brightens in from black.
class QuestUIEventTalkCharaImage : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(QuestUIEventTalkCharaImage)
public:
    static constexpr float APPEAR_SEC = 0.5f;
    static constexpr int TEXTURE_SIZE = 256;

    // Load ids of the last preload; a refused name has none (-1).
    static inline std::vector<int> file_id_list;
    // Requests every picture of a conversation ahead of it.
    static void PreloadAll(const std::vector<std::string>& file_name_list);
    // Every preload has ended, loaded or failed: a portrait that cannot come is left out.
    static bool IsPreloadAll();
    static void UnloadPreloads();

    void Load(const std::string& file_name);
    void Clear();
    void SkipAppear();
    void Appear();
    void SetColor(float r, float g, float b, float a);

    const std::string& FileName() const { return m_FileName; }
    engine::Image* GetImage() const { return m_Image.Get(); }
    bool HasPicture() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Release();

    int m_LoadID = -1;
    engine::Ref<engine::Image> m_Image;
    std::shared_ptr<engine::Texture> m_Texture;
    std::string m_FileName;
    float m_Sec = 0.0f;
};
