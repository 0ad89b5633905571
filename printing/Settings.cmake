# The machine-wide settings store. Plain C++ without Qt, so that the Windows backend can be
# cross-built and tested on its own (scripts/test-windows-settings.sh).
add_library(tessaray_settings STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegistryBackend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegistryError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StoredSettings.cpp
)
# The store itself: the registry on Windows, a REGEDIT4 file elsewhere.
if(WIN32)
  target_sources(tessaray_settings PRIVATE ${CMAKE_CURRENT_LIST_DIR}/RegistryWin32Backend.cpp)
  target_link_libraries(tessaray_settings PRIVATE advapi32)
else()
  target_sources(tessaray_settings PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/RegistryFileBackend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegistryFileFormat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RegistryTree.cpp
  )
endif()
target_include_directories(tessaray_settings
  PUBLIC ${CMAKE_CURRENT_LIST_DIR}
  PRIVATE ${CMAKE_BINARY_DIR}/generated
)
target_compile_features(tessaray_settings PUBLIC cxx_std_20)
set_target_properties(tessaray_settings PROPERTIES AUTOMOC OFF)

# Where the settings file sits in the program folder (the default), the build ships one holding the
# defaults, so the installed program starts for users who may not write into its folder. An
# installation keeps a settings file that is already there, with its calibration.
if(NOT WIN32 AND TESSARAY_SETTINGS_FILE STREQUAL "")
  add_executable(makedefaultsettings ${CMAKE_CURRENT_LIST_DIR}/tools/MakeDefaultSettings.cpp)
  target_link_libraries(makedefaultsettings PRIVATE tessaray_settings)
  set_target_properties(makedefaultsettings PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} AUTOMOC OFF)
  set(TESSARAY_DEFAULT_SETTINGS ${TESSARAY_RUNTIME_DIR}/Tessaray.reg)
  add_custom_command(
    OUTPUT ${TESSARAY_DEFAULT_SETTINGS}
    COMMAND makedefaultsettings ${TESSARAY_DEFAULT_SETTINGS}
    # A file that already held every value is left as it was: mark it as made now all the same.
    COMMAND ${CMAKE_COMMAND} -E touch ${TESSARAY_DEFAULT_SETTINGS}
    DEPENDS makedefaultsettings
    COMMENT "Writing the default settings file Tessaray.reg"
    VERBATIM)
  add_custom_target(tessaray_default_settings ALL DEPENDS ${TESSARAY_DEFAULT_SETTINGS})
  include(GNUInstallDirs)
  install(CODE "
    set(target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/Tessaray.reg\")
    if(NOT EXISTS \"\${target}\")
      message(STATUS \"Installing: \${target}\")
      file(INSTALL \"${TESSARAY_DEFAULT_SETTINGS}\" DESTINATION \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    else()
      message(STATUS \"Keeping: \${target}\")
    endif()")
endif()
