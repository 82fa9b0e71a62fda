# The chalkboard's drawing benchmark: chalkboard_bench.exe prints how long the
# board takes to draw its chalkboard at each display scale, built as the exe
# is (the same core library and options).
add_executable(chalkboard_bench ${CMAKE_CURRENT_LIST_DIR}/chalkboard_bench.cpp)
target_link_libraries(chalkboard_bench PRIVATE taviro_core)
target_link_options(chalkboard_bench PRIVATE -static -static-libgcc -static-libstdc++)
