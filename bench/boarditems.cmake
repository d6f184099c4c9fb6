norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/boarditems.cpp LIBS Norvane::board norvane_boardfiles)
