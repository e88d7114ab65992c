# Project-wide compile options: warnings are errors, the same on every target.
add_compile_options(
  -Wall -Wextra -Wconversion -Wshadow -Werror
  $<$<COMPILE_LANGUAGE:CXX>:-Wno-error=deprecated-declarations>)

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
endif()

# GCC 12 at -O3 (the mingw-w64 Release builds) reports -Wrestrict inside libstdc++'s
# own std::basic_string operator+, and -Wmaybe-uninitialized for std::u16string members
# of designated initializers: known false positives of that compiler version, not
# faults of the calling code. The native builds keep both checks.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13
   AND CMAKE_CROSSCOMPILING)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>
                      $<$<COMPILE_LANGUAGE:CXX>:-Wno-maybe-uninitialized>)
endif()
