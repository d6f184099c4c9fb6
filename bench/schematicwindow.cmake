# The large generated file is written by the PDF tests' file helper.
norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/schematicwindow.cpp LIBS Norvane::app Qt5::WidgetsPrivate tst_pdf_support)
target_include_directories(bench_schematicwindow PRIVATE ${CMAKE_SOURCE_DIR}/tests/pdf/support)
