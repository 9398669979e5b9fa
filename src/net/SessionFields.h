#pragma once

#include "engine/io/HttpForm.h"

namespace transaction {

// UserID, Nonce, ServerVer, FileVerVer and MasterVer of the logged-in session: the fields every
// request to the game server ends with.
void AddCommonFields(engine::HttpForm& form);

}  // namespace transaction
