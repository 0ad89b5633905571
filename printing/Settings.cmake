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
