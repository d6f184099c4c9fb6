norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/smbdatabase.cpp LIBS norvane_app)
# Starts over with a fresh store between steps, as the tests do.
target_include_directories(bench_smbdatabase PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
