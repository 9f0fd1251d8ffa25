# vn_library(NAME [DIRS SUB...] DEPS...): one static library per folder, built
# from every .cpp directly in the folder and in the subfolders named by DIRS
# (subfolders that are libraries of their own are not globbed). DEPS is the
# link line: of this project's libraries, those whose headers the folder
# includes and no others (the arrow check compares the two), and the packages
# it uses.
#
# A library exposes only its own headers: its include path is a tree of links
# to them (build/include/NAME/<folder>/<header>), so including a header of a
# library not on the link line, directly or through it, does not compile.
function(vn_library name)
  cmake_parse_arguments(VN "" "" "DIRS;DEPS" ${ARGN})
  set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(d ${VN_DIRS})
    list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${d})
  endforeach()
  set(srcs "")
  set(headers "")
  foreach(d ${dirs})
    file(GLOB s CONFIGURE_DEPENDS ${d}/*.cpp)
    file(GLOB h CONFIGURE_DEPENDS ${d}/*.h)
    list(APPEND srcs ${s})
    list(APPEND headers ${h})
  endforeach()
  set(inc ${PROJECT_BINARY_DIR}/include/${name})
  vn_header_links(${inc} ${headers})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${inc})
    target_link_libraries(${name} PUBLIC ${VN_DEPS})
  else()
    add_library(${name} INTERFACE ${headers})
    target_include_directories(${name} INTERFACE ${inc})
    target_link_libraries(${name} INTERFACE ${VN_DEPS})
  endif()
  # The layer check runs before any library compiles.
  add_dependencies(${name} vn_arrows_ok)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(JOIN ";" deps ${VN_DEPS})
  set_property(GLOBAL APPEND_STRING PROPERTY VN_LIBRARIES "${name}\t${folder}\t${deps}\n")
endfunction()

# vn_header_links(DIR HEADERS...): DIR holds a link to each header at its path
# from the source root, and nothing else.
function(vn_header_links dir)
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  foreach(h ${ARGN})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${h})
    get_filename_component(sub ${dir}/${rel} DIRECTORY)
    file(MAKE_DIRECTORY ${sub})
    file(CREATE_LINK ${h} ${dir}/${rel} SYMBOLIC)
  endforeach()
endfunction()

# vn_own_headers(TARGET): a program's, test's or tool's include path is its own
# folder (by its path from the source root) beside what its link line exposes,
# not the whole tree.
function(vn_own_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" key ${folder})
  set(inc ${PROJECT_BINARY_DIR}/include/_${key})
  if(NOT EXISTS ${inc}/${folder})
    get_filename_component(parent ${inc}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${inc}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PRIVATE ${inc})
endfunction()

# vn_write_libraries(): the libraries with their folders and link lines, for the
# arrow check (written only when it changes).
function(vn_write_libraries)
  get_property(libs GLOBAL PROPERTY VN_LIBRARIES)
  file(GENERATE OUTPUT ${VN_LIBRARIES_FILE} CONTENT "${libs}")
endfunction()

# vn_test(NAME DEPS...): one GoogleTest executable from every .cpp in the folder.
function(vn_test name)
  cmake_parse_arguments(VN "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/cmake/test_env.cpp)
  vn_own_headers(${name})
  # what several folders of tests share (tests/support/: a loopback HTTP
  # server, pictures, a scratch folder)
  set(support ${PROJECT_BINARY_DIR}/include/_tests_support)
  if(NOT EXISTS ${support}/tests/support)
    file(MAKE_DIRECTORY ${support}/tests)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/support ${support}/tests/support SYMBOLIC)
  endif()
  target_include_directories(${name} PRIVATE ${support})
  target_link_libraries(${name} PRIVATE ${VN_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VN_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VN_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
