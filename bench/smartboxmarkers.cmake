norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/smartboxmarkers.cpp LIBS Norvane::board Norvane::smartbox norvane_boardfiles)
