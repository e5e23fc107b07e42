# Script mode: writes OUT, a C++ source that defines the bytes of IN as
# `extern const char SYMBOL[]` in namespace velmora, NUL-terminated.
file(READ "${IN}" _hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," _bytes "${_hex}")
string(REGEX REPLACE "(([^,]*,){16})" "\\1\n    " _bytes "${_bytes}")
file(WRITE "${OUT}.tmp"
     "// Generated from ${IN}; do not edit.\nnamespace velmora {\n"
     "extern const char ${SYMBOL}[];\n"
     "const char ${SYMBOL}[] = {\n    ${_bytes}'\\0'};\n}  // namespace velmora\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
