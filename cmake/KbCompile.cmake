# How the tree compiles and links. Most of a clean build's time went into
# parsing the same standard-library and GoogleTest headers for every file and
# into optimising and describing test code for a debugger; this keeps both to
# what each kind of code needs:
#
# - The programs' code (src/, programs/) stays optimised (-O2) and keeps the
#   line tables of its debug info (-g1): backtraces, sanitizer reports and
#   debuggers still name every function, file and line; full debug info (local
#   variables, types) took a quarter of the compile time. A Debug build has it
#   all.
# - The test programs' own code is compiled without optimisation or debug
#   info in the optimised build types: it only calls into the libraries, which
#   stay optimised, and its errors point at file and line by themselves. A
#   Debug build (CMAKE_BUILD_TYPE=Debug) debugs tests line by line; a
#   sanitizer build keeps line tables so its reports name the test's lines.
# - The benchmarks stay at -O2 without debug info.
# - Headers that never change with the tree (the standard library, GoogleTest,
#   Google Benchmark, Qt) are precompiled once for each kind of target and
#   reused by every target of that kind, so a new source or test file picks
#   them up by itself. KB_PCH=OFF builds without them, to check that every
#   file includes what it uses.
# - Programs link with gold when the toolchain has it (binutils' second
#   linker): it links these static-library-heavy programs in half the time.
#   clang links with lld when it is there.

option(KB_PCH "Precompile the standard library and test framework headers" ON)
if(KB_PCH)
  # g++ 12 does not carry the standard library's own "#pragma GCC diagnostic"
  # settings through a precompiled header, so the false alarms the library
  # silences for its string code (out-of-bounds copies on paths that never
  # run) would reach every optimised file that builds a string. The code
  # compiled is the same either way; KB_PCH=OFF shows the warnings. (clang
  # keeps those settings, and knows only the first of these warnings.)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
  endif()
endif()

# ccache takes precompiled headers only with these allowances (it hashes the
# precompiled file itself, so nothing is lost).
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
endif()

include(CheckLinkerFlag)
set(kb_linker "")
# clang links with its own lld where it is installed (faster still). gold
# cannot export the local symbols of clang's address-sanitizer runtime and
# warns about each of them in every program, so a clang sanitizer build
# without lld keeps the system linker.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  check_linker_flag(CXX "-fuse-ld=lld" KB_HAVE_LLD)
  if(KB_HAVE_LLD)
    set(kb_linker lld)
  endif()
endif()
if(NOT kb_linker AND NOT (CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND KB_SANITIZE))
  check_linker_flag(CXX "-fuse-ld=gold" KB_HAVE_GOLD)
  if(KB_HAVE_GOLD)
    set(kb_linker gold)
  endif()
endif()
if(kb_linker)
  add_link_options(-fuse-ld=${kb_linker})
endif()

# Compile options of test code and of benchmark code in the optimised build
# types (later options win over the build type's -O2 -g).
set(kb_optimised_config "$<CONFIG:RelWithDebInfo,Release,MinSizeRel>")
add_compile_options("$<$<CONFIG:RelWithDebInfo>:-g1>")
if(KB_SANITIZE)
  set(KB_TEST_COMPILE_OPTIONS "$<${kb_optimised_config}:-O0;-g1>")
else()
  set(KB_TEST_COMPILE_OPTIONS "$<${kb_optimised_config}:-O0;-g0>")
endif()
if(KB_PCH)
  # GoogleTest's assertion macros guard against a dangling else in the way
  # only a system header may; from a precompiled header they no longer count
  # as one, and "if (x) EXPECT_EQ(...);" would warn in every test.
  list(APPEND KB_TEST_COMPILE_OPTIONS -Wno-dangling-else)
endif()
set(KB_BENCH_COMPILE_OPTIONS "$<${kb_optimised_config}:-g0>")

# The standard headers the tree's files use most; every one of them costs a
# file tens of thousands of lines when parsed anew.
set(KB_PCH_STD_HEADERS
  <algorithm> <array> <cerrno> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <exception> <filesystem> <fstream> <functional> <limits> <map> <memory> <optional> <set>
  <sstream> <stdexcept> <string> <string_view> <system_error> <unordered_map> <utility> <vector>)

# kb_pch_holder(<name> OBJECT|EXECUTABLE HEADERS <headers...> [LIBS <targets...>] [OPTIONS <options...>])
# A target whose only work is to precompile HEADERS, compiled as the targets
# that reuse them are compiled: the same kind (a precompiled header is only
# valid for code compiled with the same position-independence), the same
# libraries (their definitions) and OPTIONS. Nothing when KB_PCH is off.
function(kb_pch_holder name kind)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS;OPTIONS" ${ARGN})
  if(NOT KB_PCH)
    return()
  endif()
  set(src ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  if(kind STREQUAL "EXECUTABLE")
    file(CONFIGURE OUTPUT ${src} CONTENT "int main() { return 0; }\n")
    add_executable(${name} EXCLUDE_FROM_ALL ${src})
  else()
    file(CONFIGURE OUTPUT ${src} CONTENT "// Only the precompiled headers.\n")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${src})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# kb_reuse_pch(<target> <holder>): the target's files compile with the holder's
# precompiled headers.
function(kb_reuse_pch target holder)
  if(KB_PCH AND TARGET ${holder})
    target_precompile_headers(${target} REUSE_FROM ${holder})
  endif()
endfunction()
