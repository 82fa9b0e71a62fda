# The floors of the board benchmark: a minimal window repainting one bitmap a
# second, alone (floor.exe), linked with the system DLLs the board uses
# (floor_dlls.exe), all of them loaded at start, and see-through as the board
# is (floor_see_through.exe).
foreach(floor floor floor_dlls floor_see_through)
  add_executable(${floor} WIN32 ${CMAKE_CURRENT_LIST_DIR}/floor.cpp)
  target_include_directories(${floor} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${floor} PRIVATE gdi32 user32)
  # Linked and stripped as the shipped exe is.
  target_link_options(${floor} PRIVATE -static -static-libgcc -static-libstdc++ -s)
endforeach()
target_compile_definitions(floor_dlls PRIVATE FLOOR_WITH_BOARD_DLLS)
target_link_libraries(floor_dlls PRIVATE ws2_32 wininet winmm msvfw32 comdlg32 shell32)
target_compile_definitions(floor_see_through PRIVATE FLOOR_SEE_THROUGH)
