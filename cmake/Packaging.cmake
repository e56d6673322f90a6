# What a Debian package of Bendwright holds, and how CPack makes it (scripts/package.sh):
# both programs, the desktop entry, the icon, AppStream metadata, manual pages, the copyright file and
# the changelog. The pieces that are generated (icon sizes, the CLI's manual page from its own help,
# the compressed changelog) are built with the programs, so the test build can be packaged as it is.
include(GNUInstallDirs)

set(BENDWRIGHT_APP_ID com.drusk.Bendwright)
# The day this version was released: the changelog and the AppStream release carry it. Change it
# together with the project's version.
set(BENDWRIGHT_RELEASE_DATE 2026-12-18)
set(BENDWRIGHT_MAINTAINER "Drusk Software <bendwright@drusk.example>"
    CACHE STRING "The package's maintainer: name and address")

find_program(BW_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(BW_GZIP gzip REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(bw_pkg_src ${PROJECT_SOURCE_DIR}/packaging)
set(bw_pkg_out ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${bw_pkg_out})

# Texts that carry the version.
execute_process(COMMAND date -u -R -d "${BENDWRIGHT_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE BENDWRIGHT_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${bw_pkg_src}/${BENDWRIGHT_APP_ID}.metainfo.xml.in
               ${bw_pkg_out}/${BENDWRIGHT_APP_ID}.metainfo.xml @ONLY)
configure_file(${bw_pkg_src}/changelog.in ${bw_pkg_out}/changelog @ONLY)
configure_file(${bw_pkg_src}/bendwright.1.in ${bw_pkg_out}/bendwright.1 @ONLY)

# The icon in the sizes desktops look for, drawn from the one SVG.
set(BW_ICON_SIZES 16 24 32 48 64 128 256)
set(bw_icons)
foreach(size IN LISTS BW_ICON_SIZES)
    set(png ${bw_pkg_out}/icons/${size}x${size}/${BENDWRIGHT_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${bw_pkg_out}/icons/${size}x${size}
        COMMAND ${BW_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${bw_pkg_src}/bendwright.svg
        DEPENDS ${bw_pkg_src}/bendwright.svg
        COMMENT "Drawing the ${size}x${size} icon" VERBATIM)
    list(APPEND bw_icons ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page of bendwright-cli is written from its own help, so the two never disagree.
set(bw_cli_man ${bw_pkg_out}/bendwright-cli.1)
add_custom_command(OUTPUT ${bw_cli_man}.gz ${bw_pkg_out}/bendwright.1.gz ${bw_pkg_out}/changelog.gz
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/cli-manpage.py $<TARGET_FILE:bendwright-cli>
            ${PROJECT_VERSION} ${bw_cli_man}
    # -n: no name or time stamp in the archive, so the same input always gives the same file.
    COMMAND ${BW_GZIP} -9nf ${bw_cli_man}
    COMMAND ${BW_GZIP} -9nkf ${bw_pkg_out}/bendwright.1
    COMMAND ${BW_GZIP} -9nkf ${bw_pkg_out}/changelog
    DEPENDS bendwright-cli ${PROJECT_SOURCE_DIR}/scripts/cli-manpage.py ${bw_pkg_out}/bendwright.1
            ${bw_pkg_out}/changelog
    COMMENT "Writing the manual pages" VERBATIM)
add_custom_target(bendwright_package_files ALL
    DEPENDS ${bw_icons} ${bw_cli_man}.gz ${bw_pkg_out}/bendwright.1.gz ${bw_pkg_out}/changelog.gz)

install(TARGETS bendwright bendwright-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${bw_pkg_src}/${BENDWRIGHT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${bw_pkg_out}/${BENDWRIGHT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${bw_pkg_src}/bendwright.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${BENDWRIGHT_APP_ID}.svg)
install(FILES ${bw_cli_man}.gz ${bw_pkg_out}/bendwright.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${bw_pkg_src}/copyright ${bw_pkg_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/bendwright)

# --- CPack: the Debian package ---
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bendwright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Drusk Software")
set(CPACK_PACKAGE_CONTACT "${BENDWRIGHT_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "office program of a rebar cutting and bending shop")
# (CPack puts the summary above this as the synopsis line.)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Customers and their building sites, bar items, a catalogue of bending
shapes drawn with their dimensions, orders with computed weights,
production tickets, order sheets, loading documents and cutting plans.
Hebrew (right to left), Arabic and English. Several workstations share one
database: an encrypted SQLCipher file or a PostgreSQL server.
.
The package holds the desktop program, bendwright, and bendwright-cli,
the same work from the command line.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # bendwright_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies as dpkg-shlibdeps finds them in the programs, never written by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The test build carries debugging information: the package gets the programs without it.
set(CPACK_STRIP_FILES ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
include(CPack)
