#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "farm/PlayerFarmInfo.h"

class FarmHomeMain;

// The home's farm selection: a button per open farm, laid out in a grid, with its growth state;
// choosing one hands its farm id to the home.
class FarmSelectController : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(FarmSelectController)
public:
    std::string listTemplate = "Templates/Farm/FarmSelectEntry";
    int listCol = 3;
    float listSize[2] = {300.0f, 240.0f};
    float listOffset[2] = {20.0f, 20.0f};

    std::function<void(int)> farmSelectDelegate;
    std::function<void()> requestClose;
    engine::Ref<FarmHomeMain> farmHome;

    void UpdatePlayerFarmInfoList(const std::vector<std::shared_ptr<PlayerFarmInfo>>& farmList);
    void UpdateStatus(const std::vector<std::shared_ptr<PlayerFarmInfo>>& farmList);
    void OnBackButton();
    // The entry of the farm at this index of the farm list; none for a closed farm.
    engine::GameObject* Entry(int idx) const;
    int Rows() const { return m_Rows; }

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateEntry(int idx);

    std::vector<engine::Ref<engine::GameObject>> listObjTbl;
    int m_Rows = 0;
    float m_Sec = 0.0f;
};
