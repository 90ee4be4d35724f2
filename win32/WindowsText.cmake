# Copies a UTF-8 text file as Notepad on a Japanese Windows reads it right:
# with a byte-order mark (without one it would take the bytes for code page
# 932) and with CR LF line ends.
#   cmake -DINPUT=FILE -DOUTPUT=FILE -P win32/WindowsText.cmake
file(READ "${INPUT}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 bom) # EF BB BF, U+FEFF in UTF-8
file(WRITE "${OUTPUT}" "${bom}${text}")
