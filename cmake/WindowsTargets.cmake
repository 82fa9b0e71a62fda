# The Windows side: the board executable and the end-to-end driver, both run
# under Wine.
set(RES_OUT ${CMAKE_BINARY_DIR}/res)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# The pictures are drawn again when any module of the drawing tool or a core
# header it reads (the table of pictures, the digit cells) changes; which files
# it writes comes from the tool itself (from the table), and a change to either
# configures the build again.
file(GLOB RES_TOOLS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/tools/*.py)
set(PICTURE_HEADERS ${CMAKE_SOURCE_DIR}/core/picture_table.h ${CMAKE_SOURCE_DIR}/core/digit_cells.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RES_TOOLS} ${PICTURE_HEADERS})
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/res/tools/draw_resources.py --list
  OUTPUT_VARIABLE RES_FILES OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
list(TRANSFORM RES_FILES PREPEND ${RES_OUT}/ OUTPUT_VARIABLE RES_PATHS)
add_custom_command(
  OUTPUT ${RES_PATHS}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/res/tools/draw_resources.py ${RES_OUT}
  DEPENDS ${RES_TOOLS} ${PICTURE_HEADERS}
  COMMENT "Drawing bitmaps and icons")
add_custom_target(taviro_pictures DEPENDS ${RES_PATHS})

include(${CMAKE_SOURCE_DIR}/tools/chalkboard_picture/chalkboard_picture.cmake)

set(CMAKE_RC_FLAGS "-c 65001 --include-dir ${RES_OUT} --include-dir ${CMAKE_SOURCE_DIR}/res")
enable_language(RC)

file(GLOB UI_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/ui/*.cpp)
file(GLOB APP_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/app/*.cpp
  ${CMAKE_SOURCE_DIR}/dialogs/*.cpp
  ${CMAKE_SOURCE_DIR}/credits/*.cpp)

add_executable(Taviro WIN32 ${APP_SOURCES} ${UI_SOURCES} ${CMAKE_SOURCE_DIR}/res/Taviro.rc)
add_dependencies(Taviro taviro_pictures chalkboard_picture)
set_source_files_properties(
  ${CMAKE_SOURCE_DIR}/res/Taviro.rc PROPERTIES OBJECT_DEPENDS
  "${RES_PATHS};${CHALKBOARD_PICTURE};${CMAKE_SOURCE_DIR}/res/taviro.manifest")
target_include_directories(Taviro PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/res)
# Windows 7's API level: a function newer Windows added is not declared, so
# the exe cannot import it directly and fail to start there; such a function
# is looked up at run time (ui/late_calls.h), with a fallback.
target_compile_definitions(Taviro PRIVATE _WIN32_WINNT=0x0601 WINVER=0x0601)
# The system DLLs the board links to; those only a rarely used part needs
# (download, notification icon, bell, recorder, choosers) are looked up on
# first use by ui/late_calls instead. The same list and options for both widths.
set(TAVIRO_SYSTEM_LIBRARIES ws2_32 gdi32 user32 advapi32)
target_link_libraries(Taviro PRIVATE taviro_core ${TAVIRO_SYSTEM_LIBRARIES})
# Static runtime: the exe runs on a bare Windows PC. The release exe ships
# without symbols. Sections page-aligned in the file can be mapped from it page
# by page as they are touched; Wine reads unaligned ones in whole at start.
target_link_options(Taviro PRIVATE -static -static-libgcc -static-libstdc++ -mwindows
                    -Wl,--file-alignment=4096 $<$<CONFIG:Release>:-s>)

# End-to-end driver: a Win32 GoogleTest program that drives the real exe.
set(GTEST_SRC /usr/src/googletest)
if(EXISTS ${GTEST_SRC}/CMakeLists.txt AND EXISTS ${CMAKE_SOURCE_DIR}/tests/e2e)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GTEST_SRC} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  file(GLOB E2E_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.cpp)
  if(E2E_SOURCES)
    # The driver reads bitmaps as the board does.
    add_executable(taviro_e2e ${E2E_SOURCES} ${CMAKE_SOURCE_DIR}/ui/gdi_pixels.cpp)
    target_include_directories(taviro_e2e PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/res)
    target_link_libraries(taviro_e2e PRIVATE taviro_core gtest ws2_32 gdi32 user32 advapi32 shell32 comdlg32 winmm psapi)
    target_link_options(taviro_e2e PRIVATE -static -static-libgcc -static-libstdc++)
    # Holds a file without sharing, as another program may, for the driver beside it.
    add_executable(file_holder ${CMAKE_SOURCE_DIR}/tests/e2e/holder/file_holder.cpp)
    target_link_options(file_holder PRIVATE -static -static-libgcc -static-libstdc++)
    add_dependencies(taviro_e2e file_holder)
    # The driver waits on boards far more than it computes: built for a
    # quick build rather than for speed.
    target_compile_options(taviro_e2e PRIVATE -O1)
    target_compile_options(file_holder PRIVATE -O1)
    target_compile_options(gtest PRIVATE -O1)
  endif()
endif()
include(${CMAKE_SOURCE_DIR}/tools/credits_bench/credits_bench.cmake)
include(${CMAKE_SOURCE_DIR}/tools/floor/floor.cmake)
include(${CMAKE_SOURCE_DIR}/tools/chalkboard_bench/chalkboard_bench.cmake)
# The benchmarks are built when scripts/bench.sh asks for them, not with the
# board and its tests.
set_target_properties(credits_bench floor floor_dlls floor_see_through chalkboard_bench
                      PROPERTIES EXCLUDE_FROM_ALL TRUE)
