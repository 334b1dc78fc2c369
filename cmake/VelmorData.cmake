# SPDX-License-Identifier: GPL-3.0-or-later
# The program's data folder: the files the desktop program reads at run time (the animation, pictures,
# translations). Installed, they live in <prefix>/share/velmor; in the build tree, in build/share/velmor. Both
# sit at the same place relative to the program (../share/velmor from bin/ or from build/app/), so the program
# finds them with one rule (programDataFolder() in src/app/base/program_directory.hpp).
#
#   velmor_add_data_files(FILES file... [SUBDIR folder] [DEPENDS target...])
#
# copies each file into the build tree's data folder (before the program is built) and installs it into the
# installed one, optionally under a subfolder ("translations"). Files made at build time name the target that
# makes them in DEPENDS. Every installed file is also listed in packaging/installed-files.txt.

include(GNUInstallDirs)

set(VELMOR_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/velmor)
# Where the desktop program is built; installed, it goes to CMAKE_INSTALL_BINDIR.
set(VELMOR_BUILD_PROGRAM_DIR ${PROJECT_BINARY_DIR}/app)
file(RELATIVE_PATH VELMOR_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/velmor)
cmake_path(ABSOLUTE_PATH VELMOR_DATA_FROM_PROGRAM BASE_DIRECTORY ${VELMOR_BUILD_PROGRAM_DIR} NORMALIZE
           OUTPUT_VARIABLE VELMOR_BUILD_DATADIR)

# Everything the build tree's data folder holds; the desktop program depends on it.
add_custom_target(velmor_data ALL)

function(velmor_add_data_files)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "SUBDIR" "FILES;DEPENDS")
  set(folder ${VELMOR_BUILD_DATADIR})
  set(destination ${VELMOR_INSTALL_DATADIR})
  if(ARG_SUBDIR)
    string(APPEND folder /${ARG_SUBDIR})
    string(APPEND destination /${ARG_SUBDIR})
  endif()
  set(sources)
  set(copies)
  foreach(file IN LISTS ARG_FILES)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND sources ${file})
    cmake_path(GET file FILENAME name)
    add_custom_command(OUTPUT ${folder}/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${folder}/${name}
      DEPENDS ${file} ${ARG_DEPENDS}
      VERBATIM)
    list(APPEND copies ${folder}/${name})
  endforeach()
  string(MD5 id "${folder};${copies}")
  add_custom_target(velmor_data_${id} DEPENDS ${copies})
  add_dependencies(velmor_data velmor_data_${id})
  install(FILES ${sources} DESTINATION ${destination})
endfunction()
