norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/boarddrawing.cpp LIBS Norvane::board norvane_boardfiles)
