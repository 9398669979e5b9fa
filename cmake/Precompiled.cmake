# Precompiled headers: the standard and library headers that nearly every file of the game reads
# (the JSON library alone is over a second of every compile). They are built once, for the
# engine, and every other target of the build reads the same file, so a build makes one of them.
# Only library headers go in: a change to the game's own headers never rebuilds it.
# Off by default: with the header precompiled, GCC 12 inlines std::string concatenations
# differently and reports -Warray-bounds errors that are not there (devtools' AvatarViewer,
# HomeDebug and PaymentDebugUI), which the warnings-as-errors build refuses. On a sample of the
# game's files it cut a cold compile by about a sixth.
option(VANDREL_PRECOMPILED_HEADERS "Precompile the heaviest standard and library headers" OFF)

set(VANDREL_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
  <string_view> <unordered_map> <utility> <vector>
  <nlohmann/json.hpp>)

# GCC alone: clang's precompiled headers refuse a target whose definitions differ from the
# engine's, and the fuzz build is clang's.
if(VANDREL_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(VANDREL_USE_PCH ON)
else()
  set(VANDREL_USE_PCH OFF)
endif()

function(vandrel_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    vandrel_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once every target exists: the engine makes the header, the rest read it.
function(vandrel_apply_precompiled_headers)
  if(NOT VANDREL_USE_PCH)
    return()
  endif()
  target_precompile_headers(vandrel_engine_core PRIVATE ${VANDREL_PCH_HEADERS})
  vandrel_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(t STREQUAL "vandrel_engine_core" OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${t} SOURCES)
    if(NOT sources MATCHES "\\.cpp(;|$)")
      continue()
    endif()
    target_precompile_headers(${t} REUSE_FROM vandrel_engine_core)
  endforeach()
endfunction()
