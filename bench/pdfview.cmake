norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/pdfview.cpp LIBS Norvane::pdf Qt5::WidgetsPrivate)
