# The 100 % chalkboard the exe carries, drawn when the exe is built by the
# board's own rules: a small program of the building machine's own, compiled
# from the same core sources (the board draws every other scale by them).
find_program(HOST_CXX NAMES c++ g++ clang++ REQUIRED)
set(CHALKBOARD_HOST_DIR ${CMAKE_BINARY_DIR}/host)
set(CHALKBOARD_PICTURE_TOOL ${CHALKBOARD_HOST_DIR}/chalkboard_picture)
set(CHALKBOARD_PICTURE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/chalkboard_picture.cpp
  ${CMAKE_SOURCE_DIR}/core/chalkboard.cpp
  ${CMAKE_SOURCE_DIR}/core/display_scale.cpp)
add_custom_command(
  OUTPUT ${CHALKBOARD_PICTURE_TOOL}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CHALKBOARD_HOST_DIR}
  COMMAND ${HOST_CXX} -std=c++17 -O2 ${TAVIRO_WARNINGS} -I${CMAKE_SOURCE_DIR}
          ${CHALKBOARD_PICTURE_SOURCES}
          -o ${CHALKBOARD_PICTURE_TOOL}
  DEPENDS ${CHALKBOARD_PICTURE_SOURCES} ${CMAKE_SOURCE_DIR}/core/chalkboard.h
          ${CMAKE_SOURCE_DIR}/core/display_scale.h
  COMMENT "Building the chalkboard's drawing for this machine")
set(CHALKBOARD_PICTURE ${RES_OUT}/chalkboard.bmp)
add_custom_command(
  OUTPUT ${CHALKBOARD_PICTURE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RES_OUT}
  COMMAND ${CHALKBOARD_PICTURE_TOOL} ${CHALKBOARD_PICTURE}
  DEPENDS ${CHALKBOARD_PICTURE_TOOL}
  COMMENT "Drawing the 100 % chalkboard")
add_custom_target(chalkboard_picture DEPENDS ${CHALKBOARD_PICTURE})
