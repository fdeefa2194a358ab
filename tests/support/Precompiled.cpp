// The translation unit that compiles the UI tests' precompiled header.
