# The ABI guard that gaugehost and the test harness call modules through.
add_library(abi_guard STATIC
  ${CMAKE_SOURCE_DIR}/host/abi_guard/abi_guarded_call.S
  ${CMAKE_SOURCE_DIR}/host/abi_guard/abi_guard.cpp)
target_include_directories(abi_guard PUBLIC ${CMAKE_SOURCE_DIR}/host/abi_guard ${CMAKE_SOURCE_DIR}/frame)
