# The libraries and tests of a test tree parse much the same Qt and standard headers, which is most
# of a test file's compile time; such a tree parses them once, into a precompiled header that every
# file of the libraries and tests starts from (the programs of ./zelo run are built without it). The
# header is named by its includes only, and built without the Qt modules' QT_*_LIB macros (a target
# defines some of them, and QtTest's headers, left out, are the only ones that read them), so that
# one header suits every target and reads the same in every checkout.
function(zelo_precompiled_header_target)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/zelo_pch.cpp CONTENT "")
    add_library(zelo_pch OBJECT ${CMAKE_BINARY_DIR}/zelo_pch.cpp)
    foreach(_module Core Gui Widgets Network Xml Test)
        target_include_directories(zelo_pch SYSTEM PRIVATE
            $<TARGET_PROPERTY:Qt6::${_module},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    target_compile_options(zelo_pch PRIVATE $<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_OPTIONS>)
    # Qt's headers read QT_NO_DEBUG, which its targets define outside Debug.
    target_compile_definitions(zelo_pch PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
    set_target_properties(zelo_pch PROPERTIES POSITION_INDEPENDENT_CODE ON AUTOMOC OFF AUTOUIC OFF
        AUTORCC OFF)
    target_precompile_headers(zelo_pch PRIVATE
        <algorithm> <array> <atomic> <deque> <functional> <map> <memory> <mutex> <optional> <span>
        <thread> <utility> <vector>
        <QtCore/QCoreApplication> <QtCore/QDateTime> <QtCore/QDebug> <QtCore/QDir>
        <QtCore/QElapsedTimer> <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QHash>
        <QtCore/QJsonArray> <QtCore/QJsonDocument> <QtCore/QJsonObject> <QtCore/QList>
        <QtCore/QMap> <QtCore/QMetaObject> <QtCore/QMutex> <QtCore/QObject> <QtCore/QPointer>
        <QtCore/QProcess> <QtCore/QRegularExpression> <QtCore/QSet> <QtCore/QSettings>
        <QtCore/QSharedPointer> <QtCore/QStandardPaths> <QtCore/QString> <QtCore/QStringList>
        <QtCore/QTemporaryDir> <QtCore/QThread> <QtCore/QTimer> <QtCore/QUrl> <QtCore/QVariant>
        <QtCore/QXmlStreamReader> <QtCore/QXmlStreamWriter>
        <QtGui/QColor> <QtGui/QImage> <QtGui/QPainter> <QtGui/QPixmap> <QtGui/QStandardItemModel>
        <QtWidgets/QApplication> <QtWidgets/QCheckBox> <QtWidgets/QComboBox> <QtWidgets/QDialog>
        <QtWidgets/QDialogButtonBox> <QtWidgets/QGroupBox> <QtWidgets/QHeaderView>
        <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QMenu> <QtWidgets/QMessageBox>
        <QtWidgets/QProgressBar> <QtWidgets/QPushButton> <QtWidgets/QRadioButton>
        <QtWidgets/QSpinBox> <QtWidgets/QStackedWidget> <QtWidgets/QStyledItemDelegate>
        <QtWidgets/QTableView> <QtWidgets/QTableWidget> <QtWidgets/QTabWidget>
        <QtWidgets/QVBoxLayout> <QtWidgets/QWidget>
        <QtNetwork/QHostAddress> <QtNetwork/QNetworkDatagram> <QtNetwork/QSslSocket>
        <QtNetwork/QTcpServer> <QtNetwork/QTcpSocket> <QtNetwork/QUdpSocket>
        <QtTest/qtestcase.h> <QtTest/qsignalspy.h>)
endfunction()

# A target's files start from the tree's precompiled header, where there is one.
function(zelo_precompiled_headers target)
    if(TARGET zelo_pch)
        target_precompile_headers(${target} REUSE_FROM zelo_pch)
    endif()
endfunction()

# Compiles the given sources of a target eight to a unit. The unit files include each source by
# its path below include_root, which the target has on its include path, so that they read the same
# in every checkout and a fresh clone finds them in ccache (CMake's own unity files name each source
# by its absolute path). The sources stay in the target, unbuilt, for AUTOMOC and AUTOUIC to scan.
#
#   zelo_unity_sources(zelo_core ${PROJECT_SOURCE_DIR}/src ${sources})
function(zelo_unity_sources target include_root)
    set(_sources ${ARGN})
    list(LENGTH _sources _count)
    math(EXPR _last "${_count} - 1")
    set(_index 0)
    foreach(_first RANGE 0 ${_last} 8)
        list(SUBLIST _sources ${_first} 8 _members)
        set(_batch)
        foreach(_src ${_members})
            file(RELATIVE_PATH _rel ${include_root} ${_src})
            string(APPEND _batch "#include \"${_rel}\"\n")
        endforeach()
        set(_unit ${CMAKE_CURRENT_BINARY_DIR}/${target}_units/unit_${_index}.cpp)
        # Rewritten only when its list changes, so that a configure rebuilds nothing.
        file(CONFIGURE OUTPUT ${_unit} CONTENT "${_batch}" @ONLY)
        target_sources(${target} PRIVATE ${_unit})
        math(EXPR _index "${_index} + 1")
    endforeach()
    set_source_files_properties(${_sources} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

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
    # A test tree compiles a library's files eight to a unit (ZELO_UNITY_BUILD), which parses the
    # shared headers once per eight files. A library whose files each keep file-local helpers or
    # constants of the same names (the handlers' option codes, the pages' message()) says
    # SEPARATE_UNITS.
    if(ZELO_UNITY_BUILD AND NOT ARG_SEPARATE_UNITS)
        # The generated tables each name their rows kRows in an anonymous namespace: one file each.
        list(FILTER _compiled EXCLUDE REGEX "/tables/[^/]*\\.cpp$")
        zelo_unity_sources(zelo_${name} ${PROJECT_SOURCE_DIR}/src ${_compiled})
    endif()
    zelo_precompiled_headers(zelo_${name})
    target_include_directories(zelo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zelo_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    set_target_properties(zelo_${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# A test program's files start from the tree's precompiled header. AUTOMOC's file of the program
# holds only the moc output of its headers, often none, and compiles faster without it.
function(zelo_test_precompiled_headers target)
    zelo_precompiled_headers(${target})
    if(TARGET zelo_pch)
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
            TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# Every tst_*.cpp of a tests/<label> folder is one QtTest executable registered with CTest under
# that label. Each test runs through tests/isolate.sh, which gives it its own HOME and PUBLIC.
# ONLY names the tests (tst_name) to register instead of all, LABELS adds labels to them.
#
#   zelo_tests(core LIBS zelo_core)
#   zelo_tests(transport ONLY tst_socketmanager LABELS threads LIBS zelo_transport)
function(zelo_tests label)
    cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS;ONLY;LABELS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 180)
    endif()
    if(ARG_ONLY)
        set(_tests)
        foreach(_only ${ARG_ONLY})
            list(APPEND _tests ${CMAKE_CURRENT_SOURCE_DIR}/${_only}.cpp)
        endforeach()
    else()
        file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    endif()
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
        zelo_precompiled_headers(${_support_lib})
        target_link_libraries(${_support_lib} PUBLIC ${_libs} Qt6::Test)
        target_include_directories(${_support_lib} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}
            ${PROJECT_SOURCE_DIR}/tests)
        target_include_directories(${_support_lib} BEFORE PUBLIC ${PROJECT_SOURCE_DIR}/tests/support/qtest)
        set(_support)
    endif()
    file(GLOB _qrc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    foreach(_src ${_tests})
        get_filename_component(_name ${_src} NAME_WE)
        set(_target ${label}_${_name})
        add_executable(${_target} ${_src} ${_support} ${_qrc})
        target_link_libraries(${_target} PRIVATE ${_support_lib} ${_libs} Qt6::Test)
        zelo_test_precompiled_headers(${_target})
        # A position-dependent test program needs no relocation table for the sanitizers' data,
        # a quarter of its size. The code stays position independent, as Qt's headers ask.
        target_link_options(${_target} PRIVATE -no-pie)
        target_include_directories(${_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
        # Ahead of Qt's own: its <QTest> there gives every program the main() of
        # support/workerthreadlog.h.
        target_include_directories(${_target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/qtest)
        add_test(NAME ${_target}
            COMMAND ${PROJECT_SOURCE_DIR}/tests/isolate.sh $<TARGET_FILE:${_target}>)
        set(_labels ${label} ${ARG_LABELS})
        set_tests_properties(${_target} PROPERTIES LABELS "${_labels}" TIMEOUT ${ARG_TIMEOUT})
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
