# Precompiled headers: the heavy headers that rarely change (the standard library, nlohmann-json,
# GoogleTest) are parsed once per target instead of once per source file. Only third-party and standard
# headers go in: an engine or game header in a PCH would rebuild the whole target whenever it changed.
#
# A PCH is included into every source of its target, so it can hide a missing #include. The plain
# build (-DSR_PCH=OFF) must therefore build too; tools/check-includes reads the sources and does not
# see the PCH either way.
option(SR_PCH "Precompile the standard library, JSON and GoogleTest headers per target" ON)

# The standard headers most sources include directly or through the engine's headers. Not <iostream>
# (its static initialiser would be added to every object) nor <coroutine> (the web build's libc++ has
# only the experimental header; engine/core/Coroutine.h picks the right one).
set(SR_PCH_STD_HEADERS
    <algorithm> <array> <charconv> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
    <filesystem> <fstream> <functional> <limits> <map> <memory> <optional> <set> <span> <sstream>
    <stdexcept> <string> <string_view> <type_traits> <unordered_map> <utility> <variant> <vector>)

# sr_precompile_headers(TARGETS t... [JSON] [GTEST] [REUSE_FROM other])
# Gives each existing target of the list a PCH of the standard headers, plus nlohmann-json (JSON) and
# GoogleTest (GTEST). With REUSE_FROM the targets use the named target's PCH instead of building their
# own; they must be compiled with the same options and definitions (small targets of one kind, such as
# the fuzz replays); when it does not exist, each target gets its own. Targets that do not exist in this
# configuration are skipped.
function(sr_precompile_headers)
  cmake_parse_arguments(ARG "JSON;GTEST" "REUSE_FROM" "TARGETS" ${ARGN})
  if(NOT SR_PCH)
    return()
  endif()
  set(headers ${SR_PCH_STD_HEADERS})
  if(ARG_JSON)
    list(APPEND headers <nlohmann/json.hpp>)
  endif()
  if(ARG_GTEST)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  if(ARG_REUSE_FROM AND NOT TARGET ${ARG_REUSE_FROM})
    set(ARG_REUSE_FROM "")
  endif()
  foreach(target ${ARG_TARGETS})
    if(NOT TARGET ${target})
      continue()
    endif()
    if(ARG_REUSE_FROM AND NOT target STREQUAL ARG_REUSE_FROM)
      target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
    else()
      target_precompile_headers(${target} PRIVATE ${headers})
    endif()
  endforeach()
endfunction()
