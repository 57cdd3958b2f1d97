# touchliner_headers(TARGET SCOPE FOLDER): gives TARGET an include root of its
# own in the build tree, build/include/TARGET, holding links to the headers of
# FOLDER (relative to the source root) under their usual path, e.g.
# build/include/coach_intake/coach/intake/dispatch.h -> coach/intake/dispatch.h.
# With SCOPE PUBLIC or INTERFACE whatever links TARGET sees them too. No target
# has the source root on its include path, so a file sees only the headers of
# its own target and of the targets it links: an include that runs against the
# layering does not compile.
function(touchliner_headers target scope folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  # Rebuilt at every configure, so a header that moved away leaves no link.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header ${headers})
    get_filename_component(file ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${file} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# touchliner_library(NAME DEPS...): a static library of every .cpp in the
# current folder except the programs' entry points (*_main.cpp), with the
# folder's headers as its public headers and DEPS, the libraries its sources
# and headers include, linked publicly.
function(touchliner_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  add_library(${name} STATIC ${sources})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  touchliner_headers(${name} PUBLIC ${folder})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# touchliner_executable(NAME MAIN DEPS...): a thin program over the libraries.
function(touchliner_executable name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()
