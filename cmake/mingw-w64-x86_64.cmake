# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers (POSIX thread model).
#   cmake --preset windows-cruzado && cmake --build --preset windows-cruzado
# Everything links statically, so the executables need no MinGW DLLs beside them; the
# test programs run under Wine when it is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(vereda_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${vereda_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${vereda_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${vereda_mingw}-windres)

# Libraries and headers come from the MinGW tree only; programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${vereda_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(vereda_wine NAMES wine wine64)
if(vereda_wine)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${vereda_wine})
endif()
