# Playslip printing: printer geometry, the slip layout and print run (no widgets), and beside it the print
# settings dialog, the preview and the print commands.
add_library(tessaray_printing STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Printinfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SlipLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordingCanvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayslipPrinter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QPrinterCanvas.cpp
)
target_include_directories(tessaray_printing PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tessaray_printing PUBLIC tessaray_settings tessaray_platform tessaray_wheels
  Qt6::Core Qt6::Gui Qt6::PrintSupport)

add_library(tessaray_printing_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/PrintDialogSeam.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RadioGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StepSpinBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TFPrintSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SlipPreviewWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintPreview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrintCommands.cpp
)
target_link_libraries(tessaray_printing_ui PUBLIC tessaray_printing Qt6::Widgets Qt6::PrintSupport)
