// Compiles the test programs' precompiled headers once; the test programs
// reuse them.
