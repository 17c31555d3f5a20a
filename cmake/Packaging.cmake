# Installs what a Linux desktop needs besides the executable (desktop entry,
# icons in the hicolor theme, AppStream metainfo) and describes the Debian
# package that `cpack -G DEB` builds from the installed tree.
include(GNUInstallDirs)

# The AppStream id is reverse-DNS as software centres expect; the desktop
# entry keeps the short name the program reports (setDesktopFileName).
set(VELMORA_APP_ID "io.github.velmora.velmora")

# The project has no public address yet, so the package and the metainfo name
# none of their own: a home page, a web folder with the screenshots and a
# maintainer's address come only from whoever builds the package, e.g.
#   -DVELMORA_HOMEPAGE_URL=https://... -DVELMORA_SCREENSHOTS_URL=https://.../docs
#   -DVELMORA_PACKAGE_MAINTAINER="Name <address>"
set(VELMORA_HOMEPAGE_URL "" CACHE STRING
    "Home page named in the Debian package and the AppStream metainfo; none when empty")
set(VELMORA_SCREENSHOTS_URL "" CACHE STRING
    "Web folder serving the README's screenshots (docs/*.png), for the AppStream metainfo; none when empty")
set(VELMORA_PACKAGE_MAINTAINER "" CACHE STRING
    "Maintainer field of the Debian package, \"Name <address>\"; when empty, the developers without an address")
# Date of the release named by project(VERSION); move both together.
set(VELMORA_RELEASE_DATE "2026-12-15")

set(velmora_packaging ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(VELMORA_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/packaging/${VELMORA_APP_ID}.metainfo.xml)
# The addresses' elements, or nothing: a web address goes into XML text, so an
# ampersand in it is escaped.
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

install(FILES ${velmora_packaging}/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELMORA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The 32 x 32 icon is the program's own (the one the window shows); the larger
# ones are the same design drawn for desktops that scale it up.
set(velmora_icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/velmora.png DESTINATION ${velmora_icons}/32x32/apps)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/velmora-128.png DESTINATION ${velmora_icons}/128x128/apps
        RENAME velmora.png)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/tools/icon/velmora.svg DESTINATION ${velmora_icons}/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
# dpkg needs a Maintainer field; with no address given it names the
# developers and nothing else.
if(VELMORA_PACKAGE_MAINTAINER)
  set(CPACK_PACKAGE_CONTACT "${VELMORA_PACKAGE_MAINTAINER}")
else()
  set(CPACK_PACKAGE_CONTACT "Velmora developers")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Pyramid solitaire where every deal can be won")
# The long description, in lines of Debian's usual width; "." is an empty line.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Velmora is a Pyramid solitaire with a Japanese interface. Take a King on"
    "its own, or two free cards whose ranks add up to 13 (Ace 1, Jack 11,"
    "Queen 12), until all 52 cards are cleared from the table."
    "."
    "Every deal is built by playing a winning game backwards, so every deal"
    "can be won.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # velmora_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(VELMORA_HOMEPAGE_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMORA_HOMEPAGE_URL}")
endif()
# dpkg-shlibdeps adds the libraries the executable links (Qt 6, the C++
# runtime, libc) with the versions their shlibs files ask for; the interface
# is Japanese, so a Japanese font comes with it, and so do Qt's own Japanese
# texts (the edit menu of the rules box). On a Wayland desktop the program is
# a native client through Qt's Wayland plugin, which is recommended; without
# it Qt falls back to X11 (XWayland on such a desktop).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
