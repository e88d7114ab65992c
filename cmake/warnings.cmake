# Warnings are errors, the same on every target of this project, and set on each of
# them rather than for the whole build: third-party code built alongside (GoogleTest
# from the system's sources in the cross builds) keeps its own flags.
#
# r803_apply_warnings() runs once, at the end of the top-level CMakeLists.txt, over
# every target defined in this source tree, so a new target gets the same warnings
# without anyone remembering to ask for them.
set(r803_warning_options
    -Wall -Wextra -Wconversion -Wshadow -Werror
    $<$<COMPILE_LANGUAGE:CXX>:-Wno-error=deprecated-declarations>)

# GCC 12 at -O3 (the mingw-w64 Release builds) reports -Wrestrict inside libstdc++'s
# own std::basic_string operator+, and -Wmaybe-uninitialized for std::u16string members
# of designated initializers: known false positives of that compiler version, not
# faults of the calling code. The native builds keep both checks.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13
   AND CMAKE_CROSSCOMPILING)
  list(APPEND r803_warning_options $<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>
       $<$<COMPILE_LANGUAGE:CXX>:-Wno-maybe-uninitialized>)
endif()

function(r803_apply_warnings_in dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_compile_options(${target} PRIVATE ${r803_warning_options})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${subdir}" NORMALIZE inside)
    if(inside)
      r803_apply_warnings_in(${subdir})
    endif()
  endforeach()
endfunction()

function(r803_apply_warnings)
  r803_apply_warnings_in(${PROJECT_SOURCE_DIR})
endfunction()

# Build modes that must hold for all code linked together, third-party code included.
if(R803_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

if(WIN32)
  # Wide-character Win32 API everywhere; a static runtime so the exe needs no DLL beside it.
  # Windows 7 is the oldest system supported: the headers then hide most of what later
  # versions added. Some newer functions stay declared all the same (SetDefaultDllDirectories
  # for one), so the static tests also check the exe's imports against a list.
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601
                          WINVER=0x0601)
  add_link_options(-static -static-libgcc -static-libstdc++)
  # One section per function and object, so that the exe's link can leave out what
  # nothing uses.
  add_compile_options(-ffunction-sections -fdata-sections)
endif()
