find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(meshoptimizer REQUIRED)

pkg_check_modules(PACKAGED REQUIRED
    sdl2 SDL2_image glesv2 bullet-float64 openal sndfile freetype2 spdlog nlohmann_json)
# Only its header is built against: the library is opened by the first request over the network (engine/platform/Http).
pkg_check_modules(CURL REQUIRED libcurl)
find_library(HARFBUZZ_LIBRARY harfbuzz REQUIRED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What every layer sees.
add_library(tarvane_base INTERFACE)
target_include_directories(tarvane_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(tarvane_base INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(tarvane_base INTERFACE fmt::fmt glm::glm Threads::Threads)

# What only the engine's source files see.
add_library(tarvane_third_party INTERFACE)
target_include_directories(tarvane_third_party SYSTEM INTERFACE
    ${PACKAGED_INCLUDE_DIRS} ${CURL_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_compile_definitions(tarvane_third_party INTERFACE BT_USE_DOUBLE_PRECISION)
target_link_libraries(tarvane_third_party INTERFACE
    ${PACKAGED_LIBRARIES} ${HARFBUZZ_LIBRARY} Recast Detour meshoptimizer::meshoptimizer ${CMAKE_DL_LIBS})
