# The whole program, built-in boards included: a click in the real window.
norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/mainwindow.cpp LIBS norvane_app norvane_boardfiles)
