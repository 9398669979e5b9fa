#pragma once

// The set functions of the seventeen master-data sets: each maps its reply text onto the set's
// record and hands every list to its data manager; false when the text is not that record.
#include "net/master/GetMastAreaInfoResponse.h"
#include "net/master/GetMastArenaInfoResponse.h"
#include "net/master/GetMastBattleInfoResponse.h"
#include "net/master/GetMastEventInfoResponse.h"
#include "net/master/GetMastFarmInfoResponse.h"
#include "net/master/GetMastHomeInfoResponse.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastMissionInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "net/master/GetMastPayServiceInfoResponse.h"
#include "net/master/GetMastPlayerInfoResponse.h"
#include "net/master/GetMastQuestInfoResponse.h"
#include "net/master/GetMastRaidBossInfoResponse.h"
#include "net/master/GetMastSoundInfoResponse.h"
#include "net/master/GetMastSummonInfoResponse.h"
#include "net/master/GetMastTutorialInfoResponse.h"
#include "net/master/GetMastUserInfoResponse.h"
