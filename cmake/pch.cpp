// Only a precompiled header is built from here.
