molan_add_fuzzer(fuzz_formula LIBS molan_formula SOURCES FormulaFuzzer.cpp)
