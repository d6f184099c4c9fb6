# Boards are written by the tests' .brd helper (test support library).
norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/brdload.cpp LIBS Norvane::board norvane_testsupport)
