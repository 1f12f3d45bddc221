# What `cmake --install` puts beside the programs (desktop entry's icon,
# AppStream metainfo, manual pages, bash completion, package documents) and
# the Debian package CPack builds from it (`make package`).

include(GNUInstallDirs)

set(VANTOR_PACKAGE_MAINTAINER "Vantor developers <vantor@vantor.example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(VANTOR_SCREENSHOTS_URL "https://vantor.example.org/screenshots"
    CACHE STRING "Where the AppStream metainfo finds the screenshots of docs/")

set(_packaging ${CMAKE_CURRENT_LIST_DIR})
set(_packaging_out ${PROJECT_BINARY_DIR}/packaging)

if(VANTOR_GUI)
  # Every PNG size drawn from the SVG (packaging/icons/render), plus the SVG.
  file(GLOB _icons RELATIVE ${_packaging}/icons ${_packaging}/icons/vantor-*.png)
  foreach(_icon IN LISTS _icons)
    string(REGEX REPLACE "vantor-([0-9]+)\\.png" "\\1" _size ${_icon})
    install(FILES ${_packaging}/icons/${_icon} RENAME vantor.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
  endforeach()
  install(FILES ${_packaging}/icons/vantor.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

  configure_file(${_packaging}/vantor.metainfo.xml.in
                 ${_packaging_out}/org.vantor.Vantor.metainfo.xml @ONLY)
  install(FILES ${_packaging_out}/org.vantor.Vantor.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# Debian wants manual pages and changelogs compressed; gzip -n leaves the
# time out, so the package stays reproducible.
set(_compressed)
function(vantor_compress file)
  add_custom_command(OUTPUT ${file}.gz COMMAND gzip -9 -n -c ${file} > ${file}.gz DEPENDS ${file})
  set(_compressed ${_compressed} ${file}.gz PARENT_SCOPE)
endfunction()

# Manual pages, with the project's version in their header.
foreach(_program vantor vantor-cli vantor-receiver-sim)
  configure_file(${_packaging}/man/${_program}.1.in ${_packaging_out}/man/${_program}.1 @ONLY)
  vantor_compress(${_packaging_out}/man/${_program}.1)
  install(FILES ${_packaging_out}/man/${_program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# A native package's changelog: one entry for this version, dated when the
# build was configured (or at SOURCE_DATE_EPOCH, for a reproducible build).
string(TIMESTAMP VANTOR_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${_packaging}/changelog.in ${_packaging_out}/changelog @ONLY)
vantor_compress(${_packaging_out}/changelog)
install(FILES ${_packaging}/copyright ${_packaging_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
add_custom_target(vantor_compressed_docs ALL DEPENDS ${_compressed})

install(FILES ${_packaging}/completion/vantor-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VANTOR_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the user data of DVB-S satellite receivers")
set(CPACK_PACKAGE_DESCRIPTION
    "Vantor opens the installation database (the user data) of a DVB-S satellite\n"
    "receiver in any of its four layout versions, shows its antennas, transponders\n"
    "and channels, sorts, moves and deletes channels, deletes transponders (each\n"
    "change undoable), prints the channel list or exports it as PDF, and saves\n"
    "the image back in its own version.\n"
    "\n"
    "vantor-cli converts images between versions, exports channel lists as CSV\n"
    "or as a printable HTML table, sorts, moves and deletes channels, packs and\n"
    "unpacks the receiver's default data, and reads and writes user and default\n"
    "data over a serial cable.\n"
    "vantor-receiver-sim simulates a receiver on a pseudo-terminal, with faults\n"
    "on demand.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's own translations are built into it; Qt's (standard buttons,
# file dialogs) come from Debian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
