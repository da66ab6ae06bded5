/*
 * Runtime and URL suite tables, handed out by the fake host's basic suite.
 */
#pragma once

#include "abi/hdi_runtime_suite.h"

namespace kit_test {

extern const HdiRuntimeSuite kFakeRuntimeSuite;
extern const HdiUrlSuite kFakeUrlSuite;

}  // namespace kit_test
