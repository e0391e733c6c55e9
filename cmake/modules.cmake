# brimwold_module(NAME [PUBLIC libs...] [PRIVATE libs...]) builds src/NAME as one library.
#
# Components register themselves from their own source files, which a linker would drop from a static
# archive. So the modules are object libraries, and a program takes them all by linking `game`.
add_library(game INTERFACE)

function(brimwold_module name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    list(REMOVE_ITEM ARGN PUBLIC PRIVATE)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} ${ARGN})
  target_link_libraries(game INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
endfunction()
