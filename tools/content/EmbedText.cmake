# cmake -DIN=<text file> -DOUT=<header> -P EmbedText.cmake
# Writes the text file as a C++ raw string literal, so that a program carries the text itself.
file(READ "${IN}" text)
string(FIND "${text}" ")embedded\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the closing delimiter of the literal")
endif()
file(WRITE "${OUT}.new" "R\"embedded(${text})embedded\"\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
