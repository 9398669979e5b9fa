/*
 * Holds one food model at a time and moves from Wait through Load to Exec; a Load with another
 * name destroys the model and goes back to Load.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// A food in 3D: the model of that name from the one food bundle, shown under this object.
class FeedModel : public engine::Behaviour {
    ENGINE_COMPONENT(FeedModel)
public:
    enum class eMode : int { Wait = 0, Load = 1, Exec = 2 };

    FeedModel() = default;
    // A copy takes only the visibility: it starts in Wait without a name or model and needs its
    // own Load.
    FeedModel(const FeedModel& other) : engine::Behaviour(other), visible(other.visible) {}

    static constexpr const char* c_BundlePath = "Food/ob_f.asb";

    void Load(const std::string& modelName);
    void LoadMixFeed() { Load("food_mix01"); }
    bool IsLoaded() const { return mode == eMode::Exec; }
    void SetVisible(bool visible);

    eMode GetMode() const { return mode; }
    engine::GameObject* GetModelObject() const { return modelObject.Get(); }

protected:
    void Update() override;

private:
    void ApplyVisible();

    eMode mode = eMode::Wait;
    std::string modelName;
    int modelAssetBundleID = -1;
    engine::Ref<engine::GameObject> modelObject;
    // Outlives the model: kept across loads and applied to each new instance.
    bool visible = true;
};
