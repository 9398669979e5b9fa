#pragma once

#include "home/HomeTransactionRecords.h"

// Stores a successful home main information reply in its holders and sets the server time.
void ApplyHomeMainInfo(GetHomeMainInfoTransaction::Response& response);
