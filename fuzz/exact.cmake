molan_add_fuzzer(fuzz_exact_form LIBS molan_exact SOURCES ExactFormFuzzer.cpp)
molan_add_fuzzer(fuzz_conic LIBS molan_exact SOURCES ConicFuzzer.cpp)
