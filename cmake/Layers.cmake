# One precompiled header serves every target. It holds only headers that never change, so it is built once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(tarvane_precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(tarvane_precompiled PRIVATE tarvane_base)
set(TARVANE_STABLE_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)
target_precompile_headers(tarvane_precompiled PRIVATE ${TARVANE_STABLE_HEADERS})

# One static library for each folder of src/, linked to the one before it.
function(tarvane_add_layers)
    set(below tarvane_base)
    foreach(layer IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        add_library(${layer} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
        target_link_libraries(${layer} PUBLIC ${below})
        target_precompile_headers(${layer} REUSE_FROM tarvane_precompiled)
        set(below ${layer})
    endforeach()
endfunction()

function(tarvane_add_program name)
    add_executable(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM tarvane_precompiled)
endfunction()
