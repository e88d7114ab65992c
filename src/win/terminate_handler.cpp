// What the program does when an exception escapes or a noexcept function throws:
// it ends at once.
//
// The runtime's default handler prints the exception's demangled type name on the
// standard error stream, which a GUI program does not have. Defining the handler here
// keeps the library's version out of the exe, and with it the C++ demangler it needs
// (about 46 KB of the static exe).

#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler();

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
