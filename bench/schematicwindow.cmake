# The large generated file is written by the tests' PDF file helper.
norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/schematicwindow.cpp LIBS Norvane::app Qt5::WidgetsPrivate norvane_testsupport)
