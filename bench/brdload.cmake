norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/brdload.cpp LIBS Norvane::board Norvane::app norvane_testsupport)
target_sources(bench_brdload PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/support/brdwriter.cpp)
target_include_directories(bench_brdload PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/common)
