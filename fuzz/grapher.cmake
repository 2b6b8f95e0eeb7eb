molan_add_fuzzer(fuzz_grapher LIBS molan_grapher_window SOURCES GrapherFuzzer.cpp GrapherHarness.h RecordingDialogs.h)
molan_add_fuzzer(fuzz_ellipse LIBS molan_grapher_window SOURCES EllipseFuzzer.cpp GrapherHarness.h RecordingDialogs.h)
