#pragma once

#include "server/Router.h"

// Test/Echo.php: the fields of the request as received, for the client's envelope tests.
void RegisterTestHandlers(Router& router);
