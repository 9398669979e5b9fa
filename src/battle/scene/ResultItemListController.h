/*
 * Declares the item row of the result lists, whose setters write straight into the view made by
 * the base class's Create.
 */
#pragma once

#include <string>

#include "battle/scene/ResultRowController.h"

/* The values double as indices into the background name table in SetBGType, so a new kind needs a
   name at the same position there. */
enum class eResultItemListBGType : int { Quest = 0, Support = 1, Manure = 2, RareManure = 3 };

class ResultItemListController : public ResultRowController {
    ENGINE_COMPONENT_NOCOPY(ResultItemListController)
public:
    void SetBGType(eResultItemListBGType type);
    void SetItemName(const std::string& text);
    void SetItemCategoryName(const std::string& text);
    void SetItemNumText(const std::string& text);
    void SetItemGetMessage(const std::string& text);
    void SetTitle(const std::string& text);
    void SetTitleVisible(bool visible);
    void SetHousakuMessage(const std::string& text);
    void SetHousakuMessageVisible(bool visible);
    void SetGpsVisible(int gps_level, bool visible);
    /* Parent for an item icon; null when the view or its "itemIcon" part is missing. */
    engine::Transform* itemIconRoot() const;
    std::string GetItemName() const;
    std::string GetItemNumText() const;
};
