molan_add_fuzzer(fuzz_explorer LIBS molan_explorer_window SOURCES ExplorerFuzzer.cpp)
molan_add_fuzzer(fuzz_implicit LIBS molan_explorer_core SOURCES ImplicitFuzzer.cpp)
target_include_directories(fuzz_implicit PRIVATE ${PROJECT_SOURCE_DIR}/tests)
