# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a Linux desktop and a Debian system need besides the
# executable (desktop entry, icons in the hicolor theme, AppStream metainfo,
# manual pages, copyright and changelog) and describes the Debian package that
# packaging/make-deb.sh builds from the installed tree (scripts/package.sh).
# The layout follows Debian policy: the program in games/, the documents in
# share/doc/velmora/, manual pages in section 6.
set(velmora_packaging ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(velmora_generated ${CMAKE_CURRENT_BINARY_DIR}/packaging)
include(${velmora_packaging}/Changelog.cmake)
include(${velmora_packaging}/Maintainer.cmake)

# The AppStream id is reverse-DNS as software centres expect; the desktop
# entry keeps the short name the program reports (setDesktopFileName).
set(VELMORA_APP_ID "io.github.velmora.velmora")

# The project has no public address yet, so the package and the metainfo name
# none of their own: a home page and a web folder with the screenshots come
# only from whoever builds the package, e.g.
#   -DVELMORA_HOMEPAGE_URL=https://... -DVELMORA_SCREENSHOTS_URL=https://.../docs
# The maintainer is the person building the package (packaging/Maintainer.cmake).
set(VELMORA_HOMEPAGE_URL "" CACHE STRING
    "Home page named in the Debian package and the AppStream metainfo; none when empty")
set(VELMORA_SCREENSHOTS_URL "" CACHE STRING
    "Web folder serving the README's screenshots (docs/*.png), for the AppStream metainfo; none when empty")
set(VELMORA_PACKAGE_MAINTAINER "" CACHE STRING
    "Maintainer of the Debian package, \"Name <address>\"; when empty, found as Debian's tools find it (DEBFULLNAME, DEBEMAIL, ...)")
velmora_package_maintainer(VELMORA_MAINTAINER)

# CHANGELOG.md is the one list of releases: the metainfo's releases and the
# package's changelog are made from it, and its newest release is this build.
velmora_read_changelog(${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md "${VELMORA_MAINTAINER}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md)
if(NOT VELMORA_RELEASE_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The newest release in CHANGELOG.md is ${VELMORA_RELEASE_VERSION}, but the project is "
                      "${PROJECT_VERSION}: add the release to CHANGELOG.md, or move project(VERSION) with it")
endif()

# The metainfo. The addresses' elements, or nothing: a web address goes into
# XML text, so an ampersand in it is escaped.
set(VELMORA_METAINFO ${velmora_generated}/${VELMORA_APP_ID}.metainfo.xml)
set(VELMORA_METAINFO_WEB "")
if(VELMORA_HOMEPAGE_URL)
  string(REPLACE "&" "&amp;" url "${VELMORA_HOMEPAGE_URL}")
  string(APPEND VELMORA_METAINFO_WEB "  <url type=\"homepage\">${url}</url>\n")
endif()
if(VELMORA_SCREENSHOTS_URL)
  string(REPLACE "&" "&amp;" VELMORA_SCREENSHOTS_XML_URL "${VELMORA_SCREENSHOTS_URL}")
  file(READ ${velmora_packaging}/metainfo-screenshots.xml.in screenshots)
  string(CONFIGURE "${screenshots}" screenshots @ONLY)
  string(APPEND VELMORA_METAINFO_WEB "${screenshots}")
endif()
configure_file(${velmora_packaging}/velmora.metainfo.xml.in ${VELMORA_METAINFO} @ONLY)

# The package's control data and changelog, as dpkg-gencontrol reads them.
set(VELMORA_CONTROL_HOMEPAGE "")
if(VELMORA_HOMEPAGE_URL)
  set(VELMORA_CONTROL_HOMEPAGE "Homepage: ${VELMORA_HOMEPAGE_URL}\n")
endif()
configure_file(${velmora_packaging}/control.in ${velmora_generated}/debian/control @ONLY)
# Written only when it changes, as configure_file does, so that its compressed
# copy is not made again on every configure; written as it is, with no @-names
# or ${}-names replaced in it.
set(velmora_changelog ${velmora_generated}/debian/changelog)
set(old "")
if(EXISTS ${velmora_changelog})
  file(READ ${velmora_changelog} old)
endif()
if(NOT old STREQUAL VELMORA_DEBIAN_CHANGELOG)
  file(WRITE ${velmora_changelog} "${VELMORA_DEBIAN_CHANGELOG}")
endif()

# Manual pages and the changelog go compressed, as policy asks; -n keeps the
# file's name and time out of the gzip header, so the bytes depend on the text
# alone.
set(velmora_compressed "")
file(MAKE_DIRECTORY ${velmora_generated}/man/ja)
function(velmora_gzip source target)
  add_custom_command(OUTPUT ${target}
                     COMMAND sh -c "gzip -9n <\"$1\" >\"$2\"" sh ${source} ${target}
                     DEPENDS ${source}
                     COMMENT "Compressing ${target}" VERBATIM)
  set(velmora_compressed ${velmora_compressed} ${target} PARENT_SCOPE)
endfunction()
velmora_gzip(${velmora_packaging}/velmora.6 ${velmora_generated}/man/velmora.6.gz)
velmora_gzip(${velmora_packaging}/velmora.ja.6 ${velmora_generated}/man/ja/velmora.6.gz)
velmora_gzip(${velmora_changelog} ${velmora_generated}/changelog.gz)
add_custom_target(velmora_package_files ALL DEPENDS ${velmora_compressed})

# The program goes to games/ (app/CMakeLists.txt). The desktop entry starts it
# by its full path, written when it is installed, so it is right for whatever
# prefix the install is given: a launcher does not look in /usr/games unless
# the session's PATH names it, and not every session's does.
install(CODE "set(velmora_entry_template \"${velmora_packaging}/velmora.desktop.in\")
set(velmora_entry_destination \"${CMAKE_INSTALL_DATADIR}/applications\")")
install(CODE [[
  set(VELMORA_EXEC "${CMAKE_INSTALL_PREFIX}/games/velmora")
  file(READ "${velmora_entry_template}" velmora_entry)
  string(CONFIGURE "${velmora_entry}" velmora_entry @ONLY)
  set(velmora_entry_file "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${velmora_entry_destination}/velmora.desktop")
  message(STATUS "Installing: ${velmora_entry_file}")
  file(WRITE "${velmora_entry_file}" "${velmora_entry}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${velmora_entry_file}")
]])
install(FILES ${VELMORA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The 32 x 32 icon is the program's own (the one the window shows); the larger
# ones are the same design drawn for desktops that scale it up.
set(velmora_icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/velmora.png DESTINATION ${velmora_icons}/32x32/apps)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/velmora-128.png DESTINATION ${velmora_icons}/128x128/apps
        RENAME velmora.png)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/tools/icon/velmora.svg DESTINATION ${velmora_icons}/scalable/apps)
install(FILES ${velmora_generated}/man/velmora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${velmora_generated}/man/ja/velmora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man6)
# The package's name, not the project's: GNUInstallDirs' DOCDIR would be doc/Velmora.
set(velmora_doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/velmora)
install(FILES ${velmora_packaging}/copyright ${velmora_generated}/changelog.gz DESTINATION ${velmora_doc})
