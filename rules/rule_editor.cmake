# The rule editor and its sub dialogs.
velmado_core_sources(rule_explanation.cpp)
velmado_unit_tests(rule_explanation_test.cpp)
velmado_win_sources(win/window_form.cpp win/window_form_layout.cpp win/window_form_settings.cpp
                    win/window_form_rule_list.cpp win/window_form_file.cpp
                    win/window_form_register.cpp win/window_form_window_list.cpp
                    win/window_form_explain.cpp win/rule_explain_form.cpp
                    win/window_sub_form.cpp)
velmado_win_unit_tests(win/window_form_test.cpp)
