# Windows: the program opens no console window, and installing it puts beside it what it
# needs to run on a machine without Qt. Qt's deployment script (Qt 6.5 or later) runs
# windeployqt on the installed program at install time: the Qt libraries, the plugins, the
# Qt translations and the compiler's runtime go into the program's directory. The manual
# goes to help\ beside the program (platform/CMakeLists.txt).
find_package(Qt6 6.5 REQUIRED COMPONENTS Core)
set_target_properties(vereda PROPERTIES WIN32_EXECUTABLE ON)
# Qt's own dialogs (Salvar PDF's file dialog, the print dialog) speak Portuguese through
# Qt's pt_BR translation, which the program looks for in translations\ beside it
# (ui/comum/traducao.cpp): windeployqt is told to ship that language. Before Qt 6.7 the script
# takes no options for it, and windeployqt ships every language it finds, pt_BR among them.
set(vereda_opcoes_implantacao)
if(Qt6_VERSION VERSION_GREATER_EQUAL 6.7)
  set(vereda_opcoes_implantacao DEPLOY_TOOL_OPTIONS --translations pt_BR)
endif()
qt_generate_deploy_app_script(TARGET vereda OUTPUT_SCRIPT vereda_implantacao
  ${vereda_opcoes_implantacao})
install(SCRIPT ${vereda_implantacao})
