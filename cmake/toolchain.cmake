# How everything is compiled, and the libraries it is compiled against.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# GCC 12's -Wrestrict misfires on plain std::string concatenation.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)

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

# zaffrin_library(NAME FOLDER): every source file below FOLDER. It is an object library because components register
# themselves, and an archive would drop the ones that only scene files name.
function(zaffrin_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${name} PUBLIC PkgConfig::Log)
endfunction()

# zaffrin_program(NAME [MAIN FILE] LIBRARIES ...)
function(zaffrin_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" MAIN LIBRARIES)
  add_executable(${name} ${program_MAIN})
  target_link_libraries(${name} PRIVATE ${program_LIBRARIES})
  add_dependencies(${name} sounds)
endfunction()
