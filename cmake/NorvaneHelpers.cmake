# One static library per source folder: every .cpp/.h in the folder belongs
# to it, so adding a class needs no edit here.
function(norvane_add_library name folder)
  file(GLOB _sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp
    ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
  list(FILTER _sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${_sources})
  add_library(Norvane::${folder} ALIAS ${name})
  target_link_libraries(${name} PUBLIC norvane_common)
endfunction()

# Tests run headless with their own HOME and XDG directories. Logic tests use
# the offscreen platform; files named *guitest.cpp need a real X server with
# OpenGL and run under xvfb-run; *wmguitest.cpp also gets a window manager.
set(NORVANE_TEST_RUNNER ${CMAKE_SOURCE_DIR}/tests/run-test.sh)

function(norvane_add_test source)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
  get_filename_component(_name ${source} NAME_WE)
  get_filename_component(_dir ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(_target tst_${_dir}_${_name})
  add_executable(${_target} ${source} ${ARG_SOURCES})
  target_link_libraries(${_target} PRIVATE ${ARG_LIBS} norvane_testsupport Qt5::Test norvane_common)
  target_include_directories(${_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support ${CMAKE_SOURCE_DIR}/tests)
  if(_name MATCHES "wmguitest$")
    set(_mode xvfb-wm)
  elseif(_name MATCHES "guitest$")
    set(_mode xvfb)
  else()
    set(_mode offscreen)
  endif()
  add_test(NAME ${_dir}/${_name}
           COMMAND ${NORVANE_TEST_RUNNER} ${_mode} $<TARGET_FILE:${_target}>)
  set_tests_properties(${_dir}/${_name} PROPERTIES LABELS "${_dir};${_mode}")
endfunction()

# Every <class>test.cpp in the calling folder becomes one test. Helpers of
# the folder's own tests live in its support/ folder; their .cpp files are
# built once, into a library every test of the folder links.
function(norvane_add_folder_tests)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*test.cpp)
  file(GLOB _support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
  set(_libs ${ARG_LIBS})
  if(_support)
    get_filename_component(_dir ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    add_library(tst_${_dir}_support STATIC ${_support})
    target_link_libraries(tst_${_dir}_support PUBLIC ${ARG_LIBS} norvane_testsupport Qt5::Test norvane_common)
    list(APPEND _libs tst_${_dir}_support)
  endif()
  foreach(_t ${_tests})
    norvane_add_test(${_t} LIBS ${_libs} SOURCES ${ARG_SOURCES})
  endforeach()
endfunction()
