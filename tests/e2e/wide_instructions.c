/* Code with instructions beyond SSE2 (SSE4.1 and AVX), for the check that the x86
   build's own code has none: the check must find both. Compiled, never linked. */
typedef double Quad __attribute__((vector_size(32)));

__attribute__((target("sse4.1"))) double RoundDown(double x) { return __builtin_floor(x); }

__attribute__((target("avx"))) void AddQuads(Quad* sum, const Quad* a, const Quad* b) {
  *sum = *a + *b;
}
