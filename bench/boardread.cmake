norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/boardread.cpp LIBS Norvane::core norvane_boardfiles)
