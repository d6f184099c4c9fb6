# The generated files are written by the tests' PDF file helper.
norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/pdfmanypages.cpp LIBS Norvane::pdf norvane_testsupport)
