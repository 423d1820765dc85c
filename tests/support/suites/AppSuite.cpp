/*
 * Registers the app's types for the test program that links it.
 */
#include "app/App.h"
#include "support/EngineTest.h"

void tapgrove::RegisterSuiteTypes()
{
    RegisterAppTypes();
}
