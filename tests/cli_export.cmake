# SPDX-License-Identifier: GPL-3.0-or-later
# Runs "velmor-cli export" and compares its output with the expected file byte for byte.
execute_process(COMMAND ${CLI} export ${SOURCE} ${OUT} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "velmor-cli export failed (${status}): ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED} RESULT_VARIABLE different)
if(different)
  execute_process(COMMAND diff -u ${EXPECTED} ${OUT})
  message(FATAL_ERROR "export of ${SOURCE} differs from ${EXPECTED}")
endif()
