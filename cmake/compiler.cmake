# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -Werror)
# Fused multiply-adds would make a replay differ from one processor to the next.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports overlapping copies inside std::string that cannot happen.
  add_compile_options(-Wno-restrict)
  # It takes a source that a unity file includes for a header.
  add_compile_options(-Wno-subobject-linkage)
endif()

if(DROV_SANITIZERS)
  add_compile_options(-fsanitize=${DROV_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Og)
  add_link_options(-fsanitize=${DROV_SANITIZERS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang 14 cannot compile a coroutine with this check.
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Adds every C++ source below the given folders to a target. With DROV_UNITY each folder is compiled
# as one file, three times faster; so the files of a folder must not reuse a file-local name.
function(drov_add_sources target)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  if(NOT DROV_UNITY)
    target_sources(${target} PRIVATE ${sources})
    return()
  endif()

  # Not CMake's own unity files: their absolute paths would defeat the compiler cache.
  foreach(source ${sources})
    cmake_path(GET source PARENT_PATH folder)
    list(APPEND folders ${folder})
    string(APPEND includes_${folder} "#include \"${source}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder ${folders})
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/unity/${folder}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "${includes_${folder}}")
    target_sources(${target} PRIVATE ${unit})
  endforeach()
endfunction()

# Precompiles the library headers that nearly every file reads, and any others given.
function(drov_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <unordered_map> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()
