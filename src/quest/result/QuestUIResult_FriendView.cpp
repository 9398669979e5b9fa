/*
 * Fills the friend window's labels from a supporter record. The component sits on the window's UI
 * object, so its path fields are resolved below its own game object, and QuestUIResult_Friend
 * finds it there and calls Show once the window is built. Show changes only the objects below it
 * and none of its own fields, which is why it can be const.
 */
#include "quest/result/QuestUIResult_FriendView.h"

#include "quest/result/QuestUIResult_Friend.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeWindowUtil.h"
#include "monster/MonsterThumbnailController.h"
#include "net/TransactionFields.h"
#include "quest/result/QuestFeedModelRoot.h"
#include "social/FriendTransactionManager.h"
#include "ui/AllSE.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIFactory.h"
#include "ui/UISetupObject.h"
#include "ui/UIUtil.h"

using W = HomeWindowUtil;

void QuestUIResult_FriendView::Show(const PlayerQuestSupporterInfo& info) const {
    engine::GameObject* ui = gameObject();
    W::SetText(ui, playerName, info.name);
    W::SetText(ui, playerRank, engine::Format(TextManager::GetText(AllText::CommonRankFormat), info.rank));
    const auto& monster = info.monsterInfo;
    // Name and rank are written before this point, so a supporter without a monster still gets
    // those, and the monster labels keep the template's text.
    if (!monster) return;
    // A missing master costs only the name, since the status values come from the monster record
    // itself.
    if (const auto& master = monster->monsterMaster()) W::SetText(ui, monsterName, master->name);
    W::SetText(ui, hpNum, std::to_string(monster->maxHP));
    W::SetText(ui, apNum, std::to_string(monster->maxAP));
    W::SetText(ui, atkNum, std::to_string(monster->atk));
    W::SetText(ui, defNum, std::to_string(monster->def));
    W::SetText(ui, spdNum, std::to_string(monster->spd));
    W::SetText(ui, wisNum, std::to_string(monster->wis));
    W::SetText(ui, gutNum, std::to_string(monster->gut));
    // The place is looked up first, so no thumbnail is made that would have no parent. Each call
    // makes another one and removes none, so a second Show on the same window would stack them.
    if (engine::GameObject* place = W::Child(ui, linkMonster))
        if (MonsterThumbnailController* thumb =
                UIFactory::Instance() ? UIFactory::Instance()->MakeMonsterThumbnail() : nullptr) {
            thumb->transform()->SetParent(place->GetTransform(), false);
            thumb->Init();
            thumb->SetMonsterInfo(monster.get());
            thumb->Open();
        }
}
