norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/brdparse.cpp LIBS Norvane::core)
# Boards are written by the tests' .brd helper.
target_sources(bench_brdparse PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/support/brdwriter.cpp)
target_include_directories(bench_brdparse PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)
