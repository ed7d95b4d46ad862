# Makes a library of every source file under src/<folder>. Programs (main.cpp, *_main.cpp) are left out.
function(tolvan_folder target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "[/_]main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# Lists the folders directly under a folder that hold source files.
function(tolvan_subfolders result parent)
    file(GLOB names CONFIGURE_DEPENDS RELATIVE ${parent} ${parent}/*/*.cpp)
    list(TRANSFORM names REPLACE "/.*" "")
    list(REMOVE_DUPLICATES names)
    set(${result} ${names} PARENT_SCOPE)
endfunction()

# Makes one test program of every source file under tests/<folder>.
function(tolvan_tests folder)
    string(REPLACE "/" "-" name "test-${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/bot\\.cpp$")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    add_dependencies(${name} content)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_PREFIX "${folder}:"
                         PROPERTIES TIMEOUT 300)
endfunction()
