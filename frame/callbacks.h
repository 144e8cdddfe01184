// The three kinds of routine that element records and mouse areas name.
// The host calls them; each removes its own arguments.
#pragma once
#include <cstdint>

#include "abi.h"
#include "module_variable.h"

// Given the element's own variable (the element's address plus 60), returns
// the element's value; for an icon, its state.
using VariableCallback = double(GAUGE_CALL*)(ModuleVariable* variable);

// Given the value of the element's variable, returns the value to show.
using ValueCallback = double(GAUGE_CALL*)(double value);

// Given two values of the host's own, returns 0.
using MouseHandler = uint32_t(GAUGE_CALL*)(uint32_t host_value_1, uint32_t host_value_2);
