#pragma once

#include <memory>
#include <utility>

#include "frame/SceneService.h"
#include "home/LoginBonusInfo.h"

// Today's login bonus from the home main information; none means nothing to show.
class LoginBonusDataManager : public SceneService<LoginBonusDataManager> {
    ENGINE_COMPONENT_NOCOPY(LoginBonusDataManager)
public:
    const std::shared_ptr<LoginBonusInfo>& Info() const { return m_Info; }
    void SetInfo(std::shared_ptr<LoginBonusInfo> info) { m_Info = std::move(info); }

private:
    std::shared_ptr<LoginBonusInfo> m_Info;
};
