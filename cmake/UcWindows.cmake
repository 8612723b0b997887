# What a Windows build adds: programs linked whole (the C++ and thread runtimes too, so
# that each is one file to ship), and each program's icon and version resource.
enable_language(RC)
add_link_options(-static)

# The program icon, put together from the same pictures as the desktop's icons.
set(UC_WINDOWS_ICON ${CMAKE_BINARY_DIR}/generated/unitconverter.ico)
find_program(UC_IMAGEMAGICK_CONVERT NAMES convert REQUIRED)
set(icon_pictures)
foreach(size 16 24 32 48 64 128 256)
    list(APPEND icon_pictures ${PROJECT_SOURCE_DIR}/resources/artwork/icon-${size}.png)
endforeach()
add_custom_command(OUTPUT ${UC_WINDOWS_ICON}
    COMMAND ${UC_IMAGEMAGICK_CONVERT} ${icon_pictures} ${UC_WINDOWS_ICON}
    DEPENDS ${icon_pictures}
    COMMENT "Making the program icon"
    VERBATIM)
add_custom_target(ucwindowsicon DEPENDS ${UC_WINDOWS_ICON})

# Makes `target` one of the programs shipped: built into the top of the build folder,
# with the icon and a version resource that takes the project's version.
function(uc_windows_program target description)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    set(UC_RC_NAME $<TARGET_FILE_BASE_NAME:${target}>)
    set(UC_RC_DESCRIPTION "${description}")
    set(UC_RC_ICON ${UC_WINDOWS_ICON})
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/resources/windows/program.rc.in ${rc}.in @ONLY)
    file(GENERATE OUTPUT ${rc} INPUT ${rc}.in)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${UC_WINDOWS_ICON})
    target_sources(${target} PRIVATE ${rc})
    add_dependencies(${target} ucwindowsicon)
endfunction()
