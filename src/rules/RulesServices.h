#pragma once

class ServiceRegistry;

// Lists the run-long services of the game's rules with the registry: the data managers and
// masters, the request facades, the settings read once and the state of the rules kept in
// statics. The devserver lists these alone; the game adds the screens' own table.
void RegisterRulesServices(ServiceRegistry& registry);
