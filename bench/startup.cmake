# Same libraries as the norvane executable, built-in boards included, so the
# measured start-up loads what the program loads.
norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/startup.cpp LIBS norvane_app norvane_boardfiles)
