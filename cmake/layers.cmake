# r803_add_layer(<layer> SOURCES <files...> DEPS <targets...> [PUBLIC_HEADERS <files...>])
# A static library r803_<layer> with src/ on its include path. A layer that has no
# sources yet becomes an interface library, so the tree builds at every stage.
#
# PUBLIC_HEADERS names the headers (relative to the layer's folder) that tools outside
# this tree may include; they are installed with the library (cmake/exchange_package.cmake).
# Every other header of the layer is private: a new header stays out of the install
# until it is added to this list on purpose.
function(r803_add_layer layer)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_HEADERS" ${ARGN})
  set(target r803_${layer})
  # Inside the tree every header is found as "<layer>/<name>.h"; the installed
  # package adds its own include folder (see install(TARGETS ... FILE_SET)).
  set(include_dir $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>)
  if(ARG_SOURCES)
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${include_dir})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_dir})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  if(ARG_PUBLIC_HEADERS)
    list(TRANSFORM ARG_PUBLIC_HEADERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    target_sources(${target} PUBLIC FILE_SET HEADERS
                   BASE_DIRS ${PROJECT_SOURCE_DIR}/src FILES ${ARG_PUBLIC_HEADERS})
    # The public headers need C++17 (string views, inline variables); the tree builds
    # with C++20 anyway.
    target_compile_features(${target} PUBLIC cxx_std_17)
  endif()
  # The installed package names the layers r803::<layer>.
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${layer})
endfunction()
