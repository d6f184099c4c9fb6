# Boards are written by the tests' .brd helper.
norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/brdparse.cpp LIBS Norvane::core norvane_testsupport)
