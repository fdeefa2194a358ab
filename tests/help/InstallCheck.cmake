# Installs the build into a fresh prefix and checks that a desktop finds the program there:
# the files where a distribution expects them, and the desktop entry and the AppStream
# metainfo accepted by their validators.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<scratch folder> -P InstallCheck.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(desktop "${PREFIX}/share/applications/zenfo-editor.desktop")
set(metainfo "${PREFIX}/share/metainfo/com.example.zenfo_editor.metainfo.xml")
foreach(f "${PREFIX}/bin/zenfo-editor" "${desktop}" "${metainfo}"
          "${PREFIX}/share/icons/hicolor/scalable/apps/zenfo-editor.svg")
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
execute_process(COMMAND test -x "${PREFIX}/bin/zenfo-editor" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed program cannot be run")
endif()

# The entry must start the installed program by name and show the installed icon.
file(STRINGS "${desktop}" exec REGEX "^Exec=")
file(STRINGS "${desktop}" icon REGEX "^Icon=")
if(NOT exec MATCHES "^Exec=zenfo-editor " OR NOT icon STREQUAL "Icon=zenfo-editor")
  message(FATAL_ERROR "desktop entry names another program or icon: ${exec} ${icon}")
endif()
file(READ "${metainfo}" meta)
if(NOT meta MATCHES "<launchable type=\"desktop-id\">zenfo-editor.desktop</launchable>")
  message(FATAL_ERROR "metainfo does not launch the installed desktop entry")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
  message(FATAL_ERROR "desktop-file-validate and appstreamcli are needed "
                      "(Debian packages desktop-file-utils and appstream; ./dev installs them)")
endif()
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate:\n${out}")
endif()
execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --pedantic "${metainfo}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate:\n${out}")
endif()
message(STATUS "installed and valid: ${PREFIX}")
