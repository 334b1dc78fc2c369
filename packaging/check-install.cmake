# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder (DESTDIR, prefix /usr) and compares the files it holds with
# installed-files.txt. Usage: cmake -DBUILD=dir -DSTAGE=dir -DMANIFEST=file -P check-install.cmake
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}): ${errors}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(TRANSFORM installed REPLACE "^usr/" "")
list(SORT installed)
file(STRINGS ${MANIFEST} promised REGEX "^[^#]")
list(SORT promised)

set(missing ${promised})
list(REMOVE_ITEM missing ${installed})
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${promised})
if(missing OR unexpected)
  list(JOIN missing "\n  " missing)
  list(JOIN unexpected "\n  " unexpected)
  message(FATAL_ERROR "The installation differs from ${MANIFEST}\nPromised, not installed:\n  ${missing}\n"
                      "Installed, not promised (or outside the prefix):\n  ${unexpected}")
endif()
list(LENGTH installed count)
message(STATUS "${count} files installed, as promised")
