# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a Linux desktop needs besides the executable, as every
# distribution ships it: the desktop entry, icons in the hicolor theme, the
# AppStream metainfo, the manual pages (section 6) and the documents in
# CMAKE_INSTALL_DOCDIR (share/doc/velmora): a short README for players and
# CHANGELOG.md. The licence's text is left to the distribution, as CMake
# projects usually leave it (Debian's copyright file, Fedora's %license,
# Arch's licenses folder). Nothing here is Debian's own: packaging/make-deb.sh
# adds the Debian changelog and copyright file when it makes the package from
# the installed tree (scripts/package.sh).
set(velmora_packaging ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(velmora_generated ${CMAKE_CURRENT_BINARY_DIR}/packaging)
include(${velmora_packaging}/Changelog.cmake)

# The AppStream id is reverse-DNS as software centres expect; the desktop
# entry keeps the short name the program reports (setDesktopFileName).
set(VELMORA_APP_ID "io.github.velmora.velmora")

# The project has no public address yet, so the metainfo (and the Debian
# package) name none of their own: a home page and a web folder with the
# screenshots come only from whoever builds, e.g.
#   -DVELMORA_HOMEPAGE_URL=https://... -DVELMORA_SCREENSHOTS_URL=https://.../docs
set(VELMORA_HOMEPAGE_URL "" CACHE STRING
    "Home page named in the AppStream metainfo and the Debian package; none when empty")
set(VELMORA_SCREENSHOTS_URL "" CACHE STRING
    "Web folder serving the README's screenshots (docs/*.png), for the AppStream metainfo; none when empty")

# CHANGELOG.md is the one list of releases: the metainfo's releases are made
# from it, and its newest release is this build, whose date is the manual
# pages' date. While its changes are still "## Unreleased", the project's
# version is the one they are to be, after every release made, and the pages
# say "Unreleased".
velmora_read_changelog(${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md)
if(VELMORA_UNRELEASED)
  if(NOT VELMORA_RELEASE_VERSION STREQUAL "" AND NOT VELMORA_RELEASE_VERSION VERSION_LESS PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md's unreleased changes follow the release ${VELMORA_RELEASE_VERSION}, but the "
                        "project is ${PROJECT_VERSION}: move project(VERSION) to the version they are to be")
  endif()
  set(VELMORA_PAGE_DATE "Unreleased")
elseif(NOT VELMORA_RELEASE_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The newest release in CHANGELOG.md is ${VELMORA_RELEASE_VERSION}, but the project is "
                      "${PROJECT_VERSION}: add the release to CHANGELOG.md, or move project(VERSION) with it")
else()
  set(VELMORA_PAGE_DATE "${VELMORA_RELEASE_DATE}")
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

# The manual pages carry the project's version, the newest release's date and
# the folders this build installs to.
configure_file(${velmora_packaging}/velmora.6.in ${velmora_generated}/man/velmora.6 @ONLY)
configure_file(${velmora_packaging}/velmora.ja.6.in ${velmora_generated}/man/ja/velmora.6 @ONLY)

# Manual pages go compressed; -n keeps the file's name and time out of the
# gzip header, so the bytes depend on the text alone.
set(velmora_compressed "")
function(velmora_gzip source target)
  add_custom_command(OUTPUT ${target}
                     COMMAND sh -c "gzip -9n <\"$1\" >\"$2\"" sh ${source} ${target}
                     DEPENDS ${source}
                     COMMENT "Compressing ${target}" VERBATIM)
  set(velmora_compressed ${velmora_compressed} ${target} PARENT_SCOPE)
endfunction()
velmora_gzip(${velmora_generated}/man/velmora.6 ${velmora_generated}/man/velmora.6.gz)
velmora_gzip(${velmora_generated}/man/ja/velmora.6 ${velmora_generated}/man/ja/velmora.6.gz)
add_custom_target(velmora_package_files ALL DEPENDS ${velmora_compressed})

install(FILES ${VELMORA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The 32 x 32 icon is the program's own (the one the window shows); the larger
# ones are the same design drawn for desktops that scale it up.
set(velmora_icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/velmora.png DESTINATION ${velmora_icons}/32x32/apps)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/velmora-48.png DESTINATION ${velmora_icons}/48x48/apps
        RENAME velmora.png)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/velmora-128.png DESTINATION ${velmora_icons}/128x128/apps
        RENAME velmora.png)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/tools/icon/velmora.svg DESTINATION ${velmora_icons}/scalable/apps)
install(FILES ${velmora_generated}/man/velmora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${velmora_generated}/man/ja/velmora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man6)
# The repository's README speaks to those who build from it; players get
# their own.
install(FILES ${velmora_packaging}/README.player.md DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME README.md)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The desktop entry starts the program by its full path, written when it is
# installed, so it is right for whatever prefix the install is given: a
# launcher does not look in /usr/games unless the session's PATH names it, and
# not every session's does. It is filled in beside the build and installed as
# install() installs a file (mode 644 whatever the umask, DESTDIR before its
# folder, its path in install_manifest.txt without DESTDIR).
install(CODE "set(velmora_entry_template \"${velmora_packaging}/velmora.desktop.in\")
set(velmora_entry_filled \"${velmora_generated}/install/velmora.desktop\")
set(velmora_entry_destination \"${CMAKE_INSTALL_DATADIR}/applications\")
set(velmora_gamesdir \"${VELMORA_INSTALL_GAMESDIR}\")")
install(CODE [[
  if(IS_ABSOLUTE "${velmora_gamesdir}")
    set(VELMORA_EXEC "${velmora_gamesdir}/velmora")
  else()
    set(VELMORA_EXEC "${CMAKE_INSTALL_PREFIX}/${velmora_gamesdir}/velmora")
  endif()
  file(READ "${velmora_entry_template}" velmora_entry)
  string(CONFIGURE "${velmora_entry}" velmora_entry @ONLY)
  file(WRITE "${velmora_entry_filled}" "${velmora_entry}")
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${velmora_entry_destination}" TYPE FILE
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ FILES "${velmora_entry_filled}")
]])
