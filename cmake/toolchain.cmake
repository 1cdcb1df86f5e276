# How everything is compiled, and the libraries it is compiled against.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# GCC 12's -Wrestrict misfires on plain std::string concatenation, and -Wsubobject-linkage on bundled sources.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-subobject-linkage)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let checkouts in different folders share one cache, precompiled header included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Log REQUIRED IMPORTED_TARGET spdlog fmt)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer librsvg-2.0 pangocairo pugixml)
pkg_check_modules(System REQUIRED IMPORTED_TARGET sqlite3 libcurl libcrypto tomlplusplus sdl2 SDL2_image)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# One precompiled header of outside headers serves the whole game, so a change of ours never rebuilds it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE PkgConfig::Log)
target_precompile_headers(precompiled PRIVATE <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional>
                          <map> <memory> <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
                          <fmt/format.h>)

# zaffrin_bundles(OUT FOLDER...): the source files below the folders, joined into bundles of neighbours. Most of a small
# file's compile time goes on the templates that every file uses, and a bundle pays for those once. It follows that the
# files of one folder share their anonymous namespace.
function(zaffrin_bundles out)
  set(files_per_bundle 8)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|^src/app/folders\\.cpp$")
  set(bundles)
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    math(EXPR number "0${seen_${folder}} / ${files_per_bundle}")
    math(EXPR seen_${folder} "0${seen_${folder}} + 1")
    set(bundle ${PROJECT_BINARY_DIR}/bundles/${folder}${number}.cpp)
    list(APPEND bundles ${bundle})
    string(APPEND text_${bundle} "#include \"${source}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES bundles)
  foreach(bundle IN LISTS bundles)
    file(CONFIGURE OUTPUT ${bundle} CONTENT "${text_${bundle}}")
  endforeach()
  if(NOT bundles)
    set(bundles ${PROJECT_BINARY_DIR}/precompiled.cpp)
  endif()
  set(${out} ${bundles} PARENT_SCOPE)
endfunction()

# zaffrin_library(NAME FOLDER...): every source file in them. It is an object library because components register
# themselves, and an archive would drop the ones that only scene files name.
function(zaffrin_library name)
  zaffrin_bundles(sources ${ARGN})
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${name} PUBLIC PkgConfig::Log)
endfunction()

# zaffrin_program(NAME [MAIN FILE] LIBRARIES ...)
function(zaffrin_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" MAIN LIBRARIES)
  add_executable(${name} ${program_MAIN})
  target_link_libraries(${name} PRIVATE ${program_LIBRARIES})
  add_dependencies(${name} sounds)
endfunction()
