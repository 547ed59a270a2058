set(STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <functional> <map> <memory>
    <optional> <random> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>
    <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp>)

set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")

add_library(precompiled OBJECT ${EMPTY_SOURCE})
target_link_libraries(precompiled PRIVATE everywhere)
duskline_precompile(precompiled ${STANDARD_HEADERS})

function(duskline_program name)
  add_executable(${name} ${ARGN})
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools/ForeignLeaks.cpp)
  endif()
endfunction()

# Makes the library dusk_<folder> of every source under `path`. USES names other folders and outside
# libraries. With PROGRAM, the folder's main.cpp becomes a program of that name.
function(duskline_folder path)
  cmake_parse_arguments(ARG "" "PROGRAM" "USES" ${ARGN})
  get_filename_component(folder ${path} NAME)
  set(main ${PROJECT_SOURCE_DIR}/${path}/main.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${path}/*.cpp)
  list(REMOVE_ITEM sources ${main})
  list(TRANSFORM ARG_USES PREPEND dusk_ REGEX "^[a-z]+$")

  add_library(dusk_${folder} STATIC ${EMPTY_SOURCE} ${sources})
  target_link_libraries(dusk_${folder} PUBLIC everywhere ${ARG_USES})
  target_precompile_headers(dusk_${folder} REUSE_FROM precompiled)

  if(ARG_PROGRAM AND EXISTS ${main})
    duskline_program(${ARG_PROGRAM} ${main})
    target_link_libraries(${ARG_PROGRAM} PRIVATE dusk_${folder})
  endif()
endfunction()
