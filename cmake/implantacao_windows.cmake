# Windows: the program opens no console window, and installing it puts beside it what it
# needs to run on a machine without Qt. Qt's deployment script (Qt 6.5 or later) runs
# windeployqt on the installed program at install time: the Qt libraries, the plugins, the
# Qt translations and the compiler's runtime go into the program's directory. The manual
# goes to help\ beside the program (platform/CMakeLists.txt).
find_package(Qt6 6.5 REQUIRED COMPONENTS Core)
set_target_properties(vereda PROPERTIES WIN32_EXECUTABLE ON)
qt_generate_deploy_app_script(TARGET vereda OUTPUT_SCRIPT vereda_implantacao)
install(SCRIPT ${vereda_implantacao})
