# Every subsystem folder is one library named zelo_<name>: static for the programs, shared in a test
# tree (ZELO_SHARED_LIBS), where hundreds of test programs would otherwise each link a copy of them. Sources are collected from the
# folder so that a new class needs no edit of a shared list; dependencies are declared explicitly.
#
#   zelo_library(core DEPS zelo_platform Qt6::Core)
function(zelo_library name)
    cmake_parse_arguments(ARG "SEPARATE_UNITS" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    # The programs link every library in the order they were declared (build order).
    set_property(GLOBAL APPEND PROPERTY ZELO_LIBRARIES zelo_${name})
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.ui
        ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    set(_compiled ${_sources})
    list(FILTER _compiled INCLUDE REGEX "\\.cpp$")
    if(NOT _compiled)
        # A subsystem whose classes are not written yet still passes its dependencies on.
        add_library(zelo_${name} INTERFACE)
        target_include_directories(zelo_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(zelo_${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(zelo_${name} ${ZELO_LIBRARY_KIND} ${_sources})
    # The generated tables each name their rows kRows in an anonymous namespace: one file each.
    set(_own_unit ${_compiled})
    list(FILTER _own_unit INCLUDE REGEX "/tables/[^/]*\\.cpp$")
    if(_own_unit)
        set_source_files_properties(${_own_unit} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
    # A test tree compiles a library's files eight to a unit (ZELO_UNITY_BUILD), which parses the
    # shared headers once per eight files. A library whose files each keep file-local helpers or
    # constants of the same names (the handlers' option codes, the pages' message()) says
    # SEPARATE_UNITS.
    set(_unity ${ZELO_UNITY_BUILD})
    if(ARG_SEPARATE_UNITS)
        set(_unity OFF)
    endif()
    target_include_directories(zelo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zelo_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    set_target_properties(zelo_${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR}
        UNITY_BUILD ${_unity} UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# Every tst_*.cpp of a tests/<label> folder is one QtTest executable registered with CTest under
# that label. Each test runs through tests/isolate.sh, which gives it its own HOME and PUBLIC.
#
#   zelo_tests(core LIBS zelo_core)
function(zelo_tests label)
    cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 180)
    endif()
    file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    # Our own libraries that do not exist yet (a peer or subsystem still to come) are left out.
    set(_libs)
    foreach(_lib ${ARG_LIBS})
        if(_lib MATCHES "^zelo_" AND NOT TARGET ${_lib})
            continue()
        endif()
        list(APPEND _libs ${_lib})
    endforeach()
    # The folder's support code is compiled once, into a library every test of the folder links.
    file(GLOB _support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/support/*.h)
    set(_support_compiled ${_support})
    list(FILTER _support_compiled INCLUDE REGEX "\\.cpp$")
    set(_support_lib)
    if(_support_compiled)
        set(_support_lib ${label}_support)
        add_library(${_support_lib} ${ZELO_LIBRARY_KIND} ${_support})
        target_link_libraries(${_support_lib} PUBLIC ${_libs} Qt6::Test)
        target_include_directories(${_support_lib} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}
            ${PROJECT_SOURCE_DIR}/tests)
        set(_support)
    endif()
    file(GLOB _qrc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    foreach(_src ${_tests})
        get_filename_component(_name ${_src} NAME_WE)
        set(_target ${label}_${_name})
        add_executable(${_target} ${_src} ${_support} ${_qrc})
        target_link_libraries(${_target} PRIVATE ${_support_lib} ${_libs} Qt6::Test)
        # A position-dependent test program needs no relocation table for the sanitizers' data,
        # a quarter of its size. The code stays position independent, as Qt's headers ask.
        target_link_options(${_target} PRIVATE -no-pie)
        target_include_directories(${_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
        add_test(NAME ${_target}
            COMMAND ${PROJECT_SOURCE_DIR}/tests/isolate.sh $<TARGET_FILE:${_target}>)
        set_tests_properties(${_target} PROPERTIES LABELS ${label} TIMEOUT ${ARG_TIMEOUT})
    endforeach()
endfunction()

# Every bench_*.cpp of bench/ is one Google Benchmark executable.
function(zelo_benchmarks)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB _benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench_*.cpp)
    foreach(_src ${_benches})
        get_filename_component(_name ${_src} NAME_WE)
        add_executable(${_name} ${_src})
        target_link_libraries(${_name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
    endforeach()
endfunction()
