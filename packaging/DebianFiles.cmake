# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the Debian package's control data and changelog, as
# dpkg-gencontrol reads them, for packaging/make-deb.sh, which runs it when it
# makes the package (never when the program is configured or installed):
#   cmake -Dsource=<source folder> -Dout=<folder> [-Dhomepage=<address>]
#         [-DVELMORA_PACKAGE_MAINTAINER="Name <address>"] -P DebianFiles.cmake
# <folder>/control is control.in with the maintainer and the home page filled
# in; <folder>/changelog is CHANGELOG.md's releases signed by the maintainer,
# who is the person making the package (Maintainer.cmake). Stops, saying what
# to set, when no maintainer address can be found.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Maintainer.cmake)

velmora_package_maintainer(VELMORA_MAINTAINER)
if(VELMORA_MAINTAINER STREQUAL "")
  message(FATAL_ERROR "no maintainer address found: set DEBEMAIL=\"Name <address>\" (or DEBFULLNAME and DEBEMAIL), "
                      "or VELMORA_PACKAGE_MAINTAINER=\"Name <address>\"")
endif()
# The version the unreleased changes are to be, if there are any.
file(STRINGS ${source}/CMakeLists.txt project_line REGEX "^project\\(Velmora VERSION ")
string(REGEX REPLACE "^project\\(Velmora VERSION ([^ )]+).*" "\\1" next_version "${project_line}")
velmora_read_changelog(${source}/CHANGELOG.md "${VELMORA_MAINTAINER}" "${next_version}")

# "Homepage: <address>" and a line break, or nothing, so that the line it
# stands on in control.in is the empty line between the stanzas.
set(VELMORA_CONTROL_HOMEPAGE "")
if(NOT homepage STREQUAL "")
  set(VELMORA_CONTROL_HOMEPAGE "Homepage: ${homepage}\n")
endif()
file(READ ${CMAKE_CURRENT_LIST_DIR}/control.in control)
string(CONFIGURE "${control}" control @ONLY)
file(WRITE ${out}/control "${control}")
file(WRITE ${out}/changelog "${VELMORA_DEBIAN_CHANGELOG}")
