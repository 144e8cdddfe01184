# The names Windows keeps for its devices: a file whose name is one of
# these, in any case and with any extension (CON.gau, con.x.gau), opens the
# device, not the file. A module cannot be called so; scripts/new-gauge
# checks the same list (print_gauge_lists.cmake).
set(GAUGE_DEVICE_NAMES
  CON PRN AUX NUL
  COM1 COM2 COM3 COM4 COM5 COM6 COM7 COM8 COM9
  LPT1 LPT2 LPT3 LPT4 LPT5 LPT6 LPT7 LPT8 LPT9)

# Stops the configure with the reason when <module> is a device's name.
function(check_gauge_module_name module)
  string(REGEX REPLACE "\\..*$" "" base "${module}")
  string(TOUPPER "${base}" base)
  if(base IN_LIST GAUGE_DEVICE_NAMES)
    message(FATAL_ERROR "add_gauge: module name '${module}' is Windows's device ${base}: "
      "Windows opens the device, not a file, for ${module}.gau, so the module could not "
      "be written or loaded. Choose another name.")
  endif()
endfunction()
