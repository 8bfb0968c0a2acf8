# One folder is one target: these functions take every source file below the calling folder.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(tillora_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(tillora_precompiled PUBLIC Qt6::Quick fmt::fmt)
target_precompile_headers(tillora_precompiled PRIVATE
    <algorithm> <coroutine> <deque> <functional> <map> <memory> <optional> <unordered_map> <variant> <vector>
    <QAbstractListModel> <QColor> <QDateTime> <QImage> <QMatrix4x4> <QPointer> <QQmlEngine> <QQuaternion>
    <QQuickItem> <QUrl> <QVector3D> <fmt/format.h>)

# CMake 3.25 does not run moc again merely because a target has gained a header.
function(_tillora_rerun_moc_for_new_files target)
    get_target_property(sources ${target} SOURCES)
    string(MD5 digest "${sources}")
    if(NOT digest STREQUAL "${${target}_SOURCES_DIGEST}")
        set(${target}_SOURCES_DIGEST ${digest} CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()

function(_tillora_use_defaults target)
    _tillora_rerun_moc_for_new_files(${target})
    target_link_libraries(${target} PUBLIC Qt6::Quick fmt::fmt)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM tillora_precompiled)
    set_target_properties(${target} PROPERTIES AUTOMOC ON DEFINE_SYMBOL "")
endfunction()

function(_tillora_add_qml_module target uri sources)
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(file IN LISTS qml_files)
        # The module is flat, so that a file sees the types of its sibling folders without an import.
        cmake_path(GET file FILENAME name)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # The generated type registration includes headers by their bare names.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${target} PRIVATE ${folders})

    set(dependencies QtQuick Tillora.Runtime ${ARGN})
    list(REMOVE_ITEM dependencies ${uri})
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_PLUGIN NO_CACHEGEN NO_LINT
        QML_FILES ${qml_files} DEPENDENCIES ${dependencies})
endfunction()

# tillora_library(<name> [QML <uri> [QML_BASES <uri>...]] [LINK <library>...] [LINK_PRIVATE <library>...]
#                 [EXCLUDE <regex>])
# QML_BASES are the modules whose C++ types this one derives from, which the QML lint must be told.
function(tillora_library target)
    cmake_parse_arguments(arg "" "QML;EXCLUDE" "QML_BASES;LINK;LINK_PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.h *.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${target} SHARED ${sources})
    _tillora_use_defaults(${target})
    target_link_libraries(${target} PUBLIC ${arg_LINK} PRIVATE ${arg_LINK_PRIVATE})
    if(arg_QML)
        _tillora_add_qml_module(${target} ${arg_QML} "${sources}" ${arg_QML_BASES})
    endif()
endfunction()

# tillora_program(<name> [LINK <library>...])
function(tillora_program target)
    cmake_parse_arguments(arg "" "" "LINK" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.h *.cpp)
    add_executable(${target} ${sources})
    _tillora_use_defaults(${target})
    target_link_libraries(${target} PRIVATE ${arg_LINK})
endfunction()

# Adds each folder below this one that has a build file. The order of layers is kept by what each links.
function(tillora_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# For loops over pixels, which are unusably slow without optimisation.
function(tillora_always_optimise target)
    target_compile_options(${target} PRIVATE -O2)
    set_target_properties(${target} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
endfunction()
