norvane_add_bench(${CMAKE_CURRENT_SOURCE_DIR}/smbdatabase.cpp LIBS norvane_app)
