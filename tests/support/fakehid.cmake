# The stand-in libhidapi-hidraw.so.0: the fake seat-box bus behind hidapi's entry points, for
# starting a whole program against a scripted box (LD_LIBRARY_PATH=<build>/fakehid, scenario
# file in PELLORA_FAKEHID_SCENARIO).
add_library(fakehid SHARED
    ${CMAKE_CURRENT_LIST_DIR}/FakeHidBus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FakeHidLibrary.cpp)
target_compile_definitions(fakehid PRIVATE PELLORA_FAKEHID_LIBRARY)
set_target_properties(fakehid PROPERTIES
    OUTPUT_NAME hidapi-hidraw
    SOVERSION 0
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fakehid)
# Tests that load it by path find it built.
add_dependencies(testsupport fakehid)
