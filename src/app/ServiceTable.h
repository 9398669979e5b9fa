#pragma once

class ServiceRegistry;

// Lists the services the screens hold for the run with the registry: the loading tips, the talk
// windows' shared state, the home menu's badges, the store's and the device plug-ins' state. A run
// that shows screens registers it beside the rules' table.
void RegisterScreenServices(ServiceRegistry& registry);
