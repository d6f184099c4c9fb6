norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/boardview.cpp LIBS Norvane::board norvane_boardfiles norvane_testsupport)
