/*
 * Adds no types, for tests that need just the engine.
 */
#include "support/EngineTest.h"

void tapgrove::RegisterSuiteTypes() {}
