# The chalkboard's corrections for the scales the exe keeps them for, made
# when the exe is built by running this build's own drawing code under Wine
# (the corrections fit only the sketch this very code makes).
add_executable(chalkboard_corrections ${CMAKE_CURRENT_LIST_DIR}/chalkboard_corrections.cpp)
target_link_libraries(chalkboard_corrections PRIVATE taviro_core)
target_link_options(chalkboard_corrections PRIVATE -static -static-libgcc -static-libstdc++)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(TOOL_WINE /usr/lib/wine/wine64)
  set(TOOL_WINEARCH win64)
else()
  set(TOOL_WINE /usr/lib/wine/wine)
  set(TOOL_WINEARCH win32)
endif()
set(CHALKBOARD_FIXES ${RES_OUT}/chalkboard_120.fix ${RES_OUT}/chalkboard_144.fix
                     ${RES_OUT}/chalkboard_192.fix)
add_custom_command(
  OUTPUT ${CHALKBOARD_FIXES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RES_OUT}
  COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${CMAKE_BINARY_DIR}/tool-prefix
          WINEARCH=${TOOL_WINEARCH} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
          ${TOOL_WINE} $<TARGET_FILE:chalkboard_corrections> Z:${RES_OUT}
  DEPENDS chalkboard_corrections
  COMMENT "Making the chalkboard's corrections under Wine")
add_custom_target(chalkboard_fixes DEPENDS ${CHALKBOARD_FIXES})
