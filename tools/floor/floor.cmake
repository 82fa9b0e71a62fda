# The floor program of the board benchmark.
add_executable(floor_dialog WIN32 ${CMAKE_CURRENT_LIST_DIR}/floor.cpp)
target_link_options(floor_dialog PRIVATE -static -static-libgcc -static-libstdc++)
