# The credits control's tick benchmark: include this from
# cmake/WindowsTargets.cmake after the Taviro target (it uses the drawn
# pictures, the chalkboard and the resource script, and waits for
# them so their commands run once). Builds credits_bench.exe, which prints the
# time of 1000 ticks with 30 and with 30000 lines and their ratio.
add_executable(credits_bench
  ${CMAKE_CURRENT_LIST_DIR}/credits_bench.cpp
  ${CMAKE_SOURCE_DIR}/credits/CreditScroller.cpp
  ${CMAKE_SOURCE_DIR}/credits/CreditScrollerCanvas.cpp
  ${CMAKE_SOURCE_DIR}/ui/subclassed_window.cpp
  ${CMAKE_SOURCE_DIR}/ui/window_object.cpp
  ${CMAKE_SOURCE_DIR}/ui/display_dpi.cpp
  ${CMAKE_SOURCE_DIR}/res/Taviro.rc)
add_dependencies(credits_bench taviro_pictures chalkboard_picture)
target_include_directories(credits_bench PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/res)
target_link_libraries(credits_bench PRIVATE taviro_core gdi32 user32)
target_link_options(credits_bench PRIVATE -static -static-libgcc -static-libstdc++)
