# What gets installed besides the program, and the Debian package made of it (`./dev package`,
# or `cpack -G DEB` in any build folder).

# Manual pages and the Debian changelog are installed compressed, as the distribution wants them;
# gzip -n leaves the time stamp out, so the same sources give the same package.
set(zenfo_gz_dir ${CMAKE_BINARY_DIR}/package)
set(zenfo_gz_files)
foreach(pair "resources/man/zenfo-editor.1|man/en/zenfo-editor.1.gz"
             "resources/man/zenfo-editor.it.1|man/it/zenfo-editor.1.gz"
             "resources/debian/changelog|changelog.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  get_filename_component(target_dir ${zenfo_gz_dir}/${target} DIRECTORY)
  add_custom_command(OUTPUT ${zenfo_gz_dir}/${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${target_dir}
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/${source} > ${zenfo_gz_dir}/${target}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source}
    VERBATIM)
  list(APPEND zenfo_gz_files ${zenfo_gz_dir}/${target})
endforeach()
add_custom_target(zenfo_compressed_docs ALL DEPENDS ${zenfo_gz_files})

set(zenfo_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zenfo-editor)
install(FILES ${zenfo_gz_dir}/man/en/zenfo-editor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${zenfo_gz_dir}/man/it/zenfo-editor.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/it/man1)
install(FILES resources/debian/copyright ${zenfo_gz_dir}/changelog.gz
        DESTINATION ${zenfo_doc_dir})
# The help pages are built into the program; the same pages go where documentation is looked
# for, to be read without starting it.
file(GLOB zenfo_help_pages CONFIGURE_DEPENDS resources/help/*.html)
install(FILES ${zenfo_help_pages} DESTINATION ${zenfo_doc_dir}/html)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zenfo-editor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvik Dalmen")
set(CPACK_PACKAGE_CONTACT "Orvik Dalmen <orvik.dalmen@example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com/orvik/zenfo-editor/")
# Libraries from what the program links (dpkg-shlibdeps); the dictionary is read, not linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hunspell-it")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[source-level HTML editor with an Italian interface
The author types HTML into one large editor with HTML colouring; toolbar
buttons wrap the selection in tags and small dialogs assemble links, images,
tables, framesets, lists, rules, fonts, colours, the page body, style sheets
and form elements. The program checks spelling, validity and links, keeps a
page byte for byte as it is on disk and recovers unsaved work after a crash.

Editor di pagine HTML a livello di sorgente, in italiano: i pulsanti
racchiudono la selezione fra i tag e piccoli dialoghi compongono
collegamenti, immagini, tabelle, frameset, elenchi, colori, fogli di stile ed
elementi dei moduli.]=])
include(CPack)
