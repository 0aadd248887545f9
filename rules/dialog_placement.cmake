# Dialog placement and the file dialogs' view.
velmado_core_sources(dialog_list.cpp dialog_view.cpp)
velmado_unit_tests(dialog_list_test.cpp dialog_view_test.cpp)
velmado_win_sources(win/dialog_placement.cpp)
velmado_win_unit_tests(win/dialog_placement_test.cpp)
velmado_e2e_tests(win/dialog_placement_e2e_test.cpp)
