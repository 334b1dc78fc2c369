# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a MIME database from the type definition alone and checks that it maps ".mra" files to the type the
# desktop entry opens. Usage: cmake -DDEFINITION=file -DDESKTOP=file -DFOLDER=dir -P check-mime.cmake
file(REMOVE_RECURSE ${FOLDER})
file(COPY ${DEFINITION} DESTINATION ${FOLDER}/packages)
execute_process(COMMAND update-mime-database ${FOLDER} RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "update-mime-database failed (${status}): ${errors}")
endif()
file(STRINGS ${DESKTOP} opened REGEX "^MimeType=")
string(REGEX REPLACE "^MimeType=([^;]+);$" "\\1" opened "${opened}")
file(STRINGS ${FOLDER}/globs2 globs REGEX ":\\*\\.mra$")
if(NOT globs MATCHES "^[0-9]+:${opened}:\\*\\.mra$")
  message(FATAL_ERROR "*.mra is not the type the desktop entry opens (${opened}): ${globs}")
endif()
