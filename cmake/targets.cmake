include(GoogleTest)

# A precompiled header is built once and shared; `koz_precompile(target name)` uses it.
function(koz_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(pch_${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(pch_${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(pch_${name} PRIVATE ${ARG_HEADERS})
endfunction()

function(koz_precompile target name)
    if(name)
        target_link_libraries(${target} PRIVATE $<TARGET_PROPERTY:pch_${name},INTERFACE_LINK_LIBRARIES>)
        target_precompile_headers(${target} REUSE_FROM pch_${name})
    endif()
endfunction()

set(standard_headers <algorithm> <array> <deque> <functional> <map> <memory> <optional> <random> <set>
    <string> <unordered_map> <variant> <vector>)
set(qt_headers <coroutine> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QLocale> <QPointer>
    <QQuickItem> <QString> <QUrl> <QVariant>)
koz_precompiled_header(qt HEADERS ${standard_headers} ${qt_headers} LINKS Qt6::Quick)
koz_precompiled_header(qt_test HEADERS ${standard_headers} ${qt_headers} <gmock/gmock.h> LINKS Qt6::Quick GTest::gmock)
koz_precompiled_header(boost HEADERS ${standard_headers} <boost/json.hpp> LINKS Boost::json)
koz_precompiled_header(boost_test HEADERS ${standard_headers} <boost/json.hpp> <gmock/gmock.h> LINKS Boost::json GTest::gmock)

# koz_library(folder [PCH name] LINKS ...): every source of the folder but main.cpp, as `koz_<folder>`.
# The library sees only its own headers and those of what it links, so an include against the
# direction of the dependencies does not compile.
function(koz_library folder)
    cmake_parse_arguments(ARG "" "PCH" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(koz_${folder} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    set(include_root ${CMAKE_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)
    target_include_directories(koz_${folder} PUBLIC ${include_root})
    target_link_libraries(koz_${folder} PUBLIC ${ARG_LINKS})
    koz_precompile(koz_${folder} "${ARG_PCH}")
endfunction()

# koz_resources(target folder patterns...): builds files of a top-level folder in, as ":/<folder>/...".
function(koz_resources target folder)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/${folder}/)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    qt_add_resources(${target} ${folder} PREFIX / BASE ${PROJECT_SOURCE_DIR} FILES ${files})
endfunction()

# koz_tests(folder [PCH name] LINKS ...): the folder's tests as `<folder>_tests`, with the folder as CTest label.
function(koz_tests folder)
    cmake_parse_arguments(ARG "" "PCH" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    set_target_properties(${folder}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_include_directories(${folder}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${folder}_tests PRIVATE ${ARG_LINKS} GTest::gmock)
    koz_precompile(${folder}_tests "${ARG_PCH}")
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${folder} TIMEOUT 600)
endfunction()
