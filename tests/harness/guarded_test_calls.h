// Test-side entry into a module: every call goes through the ABI guard, and
// a violation fails the running test with the routine's name and what broke.
#pragma once
#include "abi_guard.h"

// Installs the handler that turns an ABI violation into a test failure.
void fail_tests_on_abi_violation();
