#include "monster/MonsterDescriptionFeedController.h"

#include <algorithm>
#include <charconv>

#include "data/ItemLogic.h"
#include "engine/text/Format.h"
#include "frame/ConstData.h"

namespace {

void AppendLiteral(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == '{' || c == '}') out += c;
        out += c;
    }
}

}  // namespace

MonsterDescriptionFeedController::FeedEffectText MonsterDescriptionFeedController::MakeFeedEffectText(
    const std::string& description) {
    FeedEffectText out;
    std::string_view rest(description);
    size_t open = rest.find('[');
    AppendLiteral(out.pattern, rest.substr(0, open));
    while (open != std::string_view::npos) {
        rest.remove_prefix(open + 1);
        open = rest.find('[');
        std::string_view piece = rest.substr(0, open);
        const size_t close = piece.find(']');
        int value = 0;
        const std::string_view number = piece.substr(0, close);
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (close == std::string_view::npos || number.empty() || ec != std::errc() ||
            end != number.data() + number.size()) {
            out.pattern += '[';
            AppendLiteral(out.pattern, piece);
            continue;
        }
        out.pattern += engine::Format("[{{{0}}}]", out.values.size());
        out.values.push_back(value);
        AppendLiteral(out.pattern, piece.substr(close + 1));
    }
    return out;
}

std::string MonsterDescriptionFeedController::GetText_FeedEffect(const std::string& descriptionBaseText,
                                                                 const std::vector<int>& valArray, int feedNum) {
    std::vector<engine::FormatArg> args;
    args.reserve(valArray.size());
    for (int v : valArray) args.emplace_back(static_cast<long long>(v) * feedNum);
    return engine::FormatList(descriptionBaseText, args);
}

int MonsterDescriptionFeedController::GetContainSkillIndex(int item_id, const std::vector<int>& skill_list,
                                                           int skill_slot_num) {
    auto effects = ItemLogic::GetFeedEffectMasterInfoListWithItemID(item_id);
    const int skillID = !effects.empty() && effects.front() ? effects.front()->effectParam_1 : 0;
    const int n = std::min(skill_slot_num, static_cast<int>(skill_list.size()));
    for (int i = 0; i < n; ++i)
        if (skill_list[static_cast<size_t>(i)] == skillID) return i;
    return -1;
}

bool MonsterDescriptionFeedController::IsMonsterSkillLocked_(int idx, const std::vector<int>& currSkillIDList,
                                                             const std::vector<int>& baseSkillIDList,
                                                             const std::vector<bool>& skillLockList) {
    if (idx < 0 || static_cast<size_t>(idx) >= currSkillIDList.size()) return false;
    auto it = std::find(baseSkillIDList.begin(), baseSkillIDList.end(), currSkillIDList[static_cast<size_t>(idx)]);
    if (it == baseSkillIDList.end()) return false;
    const auto at = static_cast<size_t>(it - baseSkillIDList.begin());
    return at < skillLockList.size() && skillLockList[at];
}

int MonsterDescriptionFeedController::StatusFeedUpper(int itemID, int hasNum, int feedEffectStatusAddCount) {
    if (itemID == ConstData::MonsterFeedEffectStatusOblivionItemID) return hasNum;
    return std::min(hasNum, ConstData::MonsterFeedEffectStatusAddNum - feedEffectStatusAddCount);
}
