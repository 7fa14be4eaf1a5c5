# Where the program looks for a directory it installs beside itself (the manual, the print
# module): `DESTINO`, the directory as install() takes it, becomes the macro
# `MACRO_INSTALADO`, a path relative to the program's directory. Where the option `OPCAO` is
# on (by default in a development build), `LOCAL`, the directory in the build or source tree,
# becomes the macro `MACRO_LOCAL`, looked in after it; `PUBLIC` shares that macro with what
# links `alvo`, so that its tests know the fallback is there.
function(vereda_lugar alvo)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PUBLIC"
    "DESTINO;MACRO_INSTALADO;OPCAO;DESCRICAO;LOCAL;MACRO_LOCAL" "")
  cmake_path(ABSOLUTE_PATH arg_DESTINO BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
             OUTPUT_VARIABLE instalado)
  file(RELATIVE_PATH relativo "${CMAKE_INSTALL_FULL_BINDIR}" "${instalado}")
  target_compile_definitions(${alvo} PRIVATE ${arg_MACRO_INSTALADO}="${relativo}")

  option(${arg_OPCAO} "${arg_DESCRICAO}" ${vereda_desenvolvimento})
  if(${arg_OPCAO})
    set(alcance PRIVATE)
    if(arg_PUBLIC)
      set(alcance PUBLIC)
    endif()
    target_compile_definitions(${alvo} ${alcance} ${arg_MACRO_LOCAL}="${arg_LOCAL}")
  endif()
endfunction()
