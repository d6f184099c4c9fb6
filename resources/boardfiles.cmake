# The catalog in src/core/catalog.cpp is the one list of built-in boards; the
# resource names are read from it so the two can never disagree.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/core/catalog.cpp _catalog_lines REGEX "\"board_[a-z0-9_]+\"")
set(NORVANE_BOARD_NAMES "")
foreach(_line ${_catalog_lines})
  string(REGEX MATCH "\"(board_[a-z0-9_]+)\"" _m "${_line}")
  list(APPEND NORVANE_BOARD_NAMES ${CMAKE_MATCH_1})
endforeach()
list(REMOVE_DUPLICATES NORVANE_BOARD_NAMES)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/core/catalog.cpp)

set(_dir ${CMAKE_CURRENT_BINARY_DIR}/boardfiles)
file(MAKE_DIRECTORY ${_dir})
set(_outputs "")
set(_qrc "<RCC>\n  <qresource prefix=\"/\">\n")
foreach(_name ${NORVANE_BOARD_NAMES})
  add_custom_command(OUTPUT ${_dir}/${_name}
    COMMAND norvane-boardgen ${_name} ${_dir}/${_name}
    DEPENDS norvane-boardgen
    COMMENT "Generating built-in board ${_name}"
    VERBATIM)
  list(APPEND _outputs ${_dir}/${_name})
  string(APPEND _qrc "    <file alias=\"${_name}\">${_dir}/${_name}</file>\n")
endforeach()
string(APPEND _qrc "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/boardfiles.qrc CONTENT "${_qrc}")
add_custom_target(norvane_boardfiles_generated DEPENDS ${_outputs})

# Board data is already compressed; rcc must store it as it is.
qt5_add_big_resources(NORVANE_BOARD_OBJECTS ${CMAKE_CURRENT_BINARY_DIR}/boardfiles.qrc OPTIONS -no-compress)
add_library(norvane_boardfiles_objects STATIC ${NORVANE_BOARD_OBJECTS})
add_dependencies(norvane_boardfiles_objects norvane_boardfiles_generated)
target_link_libraries(norvane_boardfiles_objects PUBLIC Qt5::Core)
add_library(norvane_boardfiles INTERFACE)
target_link_libraries(norvane_boardfiles INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,norvane_boardfiles_objects>")
# Lets tests and benchmarks that link the boards know how many there are.
target_compile_definitions(norvane_boardfiles INTERFACE NORVANE_HAS_BOARDFILES=1)
