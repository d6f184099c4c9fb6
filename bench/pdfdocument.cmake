norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/pdfdocument.cpp LIBS Norvane::pdf)
