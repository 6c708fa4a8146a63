# Checks that the batch tool (which links model, engine, highlight and export) needs no Qt library.
execute_process(COMMAND ldd ${DATEIEN} OUTPUT_VARIABLE _ldd RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "ldd failed on ${DATEIEN}")
endif()
if(_ldd MATCHES "libQt")
  message(FATAL_ERROR "Qt found in the Qt-free layers:\n${_ldd}")
endif()
message(STATUS "no Qt library linked")
