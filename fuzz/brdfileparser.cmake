# Loads a .brd file and builds both sides' elements.
norvane_add_fuzz(${CMAKE_CURRENT_SOURCE_DIR}/brdfileparser.cpp LIBS Norvane::core)

# Writes the seed corpus with the tests' .brd helper.
add_executable(fuzz_brdfileparser_seeds ${CMAKE_CURRENT_SOURCE_DIR}/brdfileparser_seeds.cpp)
target_link_libraries(fuzz_brdfileparser_seeds PRIVATE norvane_testsupport norvane_common)
