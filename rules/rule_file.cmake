# The rule list in rule files, read once into its model, and the files kept beside them.
velmado_core_sources(rule_file.cpp rule_model.cpp rule_parser.cpp rule_set.cpp)
velmado_unit_tests(rule_file_test.cpp rule_parser_test.cpp rule_set_test.cpp)
velmado_win_sources(win/rule_store.cpp)
velmado_win_unit_tests(win/rule_store_test.cpp)
