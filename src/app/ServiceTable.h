#pragma once

class ServiceRegistry;

// Lists every run-long service of the game with the registry, once, when the registry is first
// used: the objects it makes on first use and owns, and the reset steps of state it does not own.
void RegisterServices(ServiceRegistry& registry);
