# Import libraries that load their DLL on the first call into it rather than
# at process start. For system DLLs that only a rarely used part of the board
# needs: each one mapped at start costs start time and private memory. The
# function list comes from the toolchain's own import library.
function(taviro_delay_import_library out_var dll)
  find_library(import_lib NAMES lib${dll}.a NO_CACHE REQUIRED)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/delay)
  set(def ${CMAKE_BINARY_DIR}/delay/${dll}.def)
  set(lib ${CMAKE_BINARY_DIR}/delay/lib${dll}_delay.a)
  set(x86_32 OFF)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(x86_32 ON)
  endif()
  add_custom_command(
    OUTPUT ${lib}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DIMPORT_LIB=${import_lib} -DDLL=${dll} -DX86_32=${x86_32}
            -DDEF=${def} -P ${CMAKE_SOURCE_DIR}/cmake/import_def.cmake
    COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --dllname ${dll}.dll --kill-at
            --output-delaylib ${lib}
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/import_def.cmake
    COMMENT "Delay-load import library for ${dll}.dll")
  set(${out_var} ${lib} PARENT_SCOPE)
endfunction()
