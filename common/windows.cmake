# The window and process identification helpers, the screen model and the shell windows.
velmado_core_sources(placement.cpp monitor_of_rect.cpp taskbar_edges.cpp windows_version.cpp shell_exclusions.cpp
                     device_path.cpp simulated_work_area.cpp)
velmado_win_sources(win/screen.cpp win/window_identity.cpp win/window_geometry.cpp
                    win/foreground.cpp win/shell_windows.cpp win/os_version.cpp
                    win/shield_glyph.cpp win/remote_messages.cpp win/other_window.cpp)
velmado_unit_tests(placement_test.cpp monitor_of_rect_test.cpp taskbar_edges_test.cpp windows_version_test.cpp
                   shell_exclusions_test.cpp device_path_test.cpp simulated_work_area_test.cpp)
velmado_win_unit_tests(win/screen_test.cpp)
velmado_e2e_tests(win/window_helpers_e2e_test.cpp win/multi_monitor_e2e_test.cpp
                  win/other_window_e2e_test.cpp)
