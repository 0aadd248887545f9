# The system, file and elevation helpers.
velmado_core_sources(text.cpp paths.cpp file_trust.cpp entry_list.cpp mru_list.cpp scheduled_task.cpp command_args.cpp
                     version_info.cpp explorer_icon.cpp window_log.cpp)
velmado_unit_tests(text_test.cpp paths_test.cpp file_trust_test.cpp entry_list_test.cpp mru_list_test.cpp scheduled_task_test.cpp
                   command_args_test.cpp version_info_test.cpp explorer_icon_test.cpp
                   window_log_test.cpp)
velmado_win_sources(win/wow64.cpp win/files.cpp win/data_folder.cpp
                    win/processes.cpp win/process_command_line.cpp win/launch.cpp win/trust.cpp
                    win/version_info.cpp win/icons.cpp win/taskbar_list.cpp win/text_tools.cpp
                    win/sound.cpp win/mru_list.cpp)
velmado_win_unit_tests(win/files_test.cpp win/system_test.cpp win/trust_test.cpp)
velmado_e2e_tests(win/processes_e2e_test.cpp)
