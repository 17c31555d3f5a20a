# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# velmora_package_maintainer(<out>)
# The Maintainer of the Debian package, "Name <address>", and the signature of
# its changelog: the person who builds the package, found the way Debian's own
# tools (dch, debchange) find them, so that a packager who has set up those
# tools gets the same name here:
#   1. VELMORA_PACKAGE_MAINTAINER="Name <address>", when given, wins
#      (make-deb.sh passes it from the environment);
#   2. the address: DEBEMAIL, else EMAIL, else the login name at the
#      machine's mail name (/etc/mailname, else the host's full name);
#      DEBEMAIL or EMAIL may be "Name <address>", giving the name too;
#   3. the name: DEBFULLNAME, else the name in DEBEMAIL/EMAIL, else NAME,
#      else the full name in the password database (the GECOS field), else
#      the login name.
# Looked up only when the package is made (packaging/DebianFiles.cmake), never
# when the program is configured, built or installed.
# <out> is empty when no address can be found (no mail name and no host
# name): the package step then stops and says what to set.
# Splits "Name <address>" into its two parts; a bare address gives no name.
function(_velmora_split_contact value name_out address_out)
  if(value MATCHES "^(.*[^ ]) *<([^<>]*)>$")
    set(${name_out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    set(${address_out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  else()
    set(${name_out} "" PARENT_SCOPE)
    set(${address_out} "${value}" PARENT_SCOPE)
  endif()
endfunction()

function(velmora_package_maintainer out)
  set(form "^[^<>]*[^<> ] <[^<> @]+@[^<> @]+>$")
  if(NOT VELMORA_PACKAGE_MAINTAINER STREQUAL "")
    if(NOT VELMORA_PACKAGE_MAINTAINER MATCHES "${form}")
      message(FATAL_ERROR "VELMORA_PACKAGE_MAINTAINER is \"${VELMORA_PACKAGE_MAINTAINER}\"; "
                          "it must read \"Name <address>\"")
    endif()
    set(${out} "${VELMORA_PACKAGE_MAINTAINER}" PARENT_SCOPE)
    return()
  endif()

  _velmora_split_contact("$ENV{DEBEMAIL}" debemail_name address)
  set(name "$ENV{DEBFULLNAME}")
  if(name STREQUAL "")
    set(name "${debemail_name}")
  endif()
  # dch reads EMAIL only while the name or the address is still missing.
  if(name STREQUAL "" OR address STREQUAL "")
    _velmora_split_contact("$ENV{EMAIL}" email_name email)
    if(name STREQUAL "")
      set(name "${email_name}")
    endif()
    if(address STREQUAL "")
      set(address "${email}")
    endif()
  endif()
  if(name STREQUAL "")
    set(name "$ENV{NAME}")
  endif()

  execute_process(COMMAND id -un OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(name STREQUAL "" AND NOT user STREQUAL "")
    execute_process(COMMAND getent passwd "${user}" OUTPUT_VARIABLE entry OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
    # name:password:uid:gid:full name,room,phone,...:home:shell
    if(entry MATCHES "^[^:]*:[^:]*:[^:]*:[^:]*:([^:,]*)")
      string(STRIP "${CMAKE_MATCH_1}" name)
    endif()
  endif()
  if(name STREQUAL "")
    set(name "${user}")
  endif()

  if(address STREQUAL "" AND NOT user STREQUAL "")
    set(mailname "")
    if(EXISTS /etc/mailname)
      file(STRINGS /etc/mailname mailname LIMIT_COUNT 1)
      string(STRIP "${mailname}" mailname)
    endif()
    if(mailname STREQUAL "")
      execute_process(COMMAND hostname -f OUTPUT_VARIABLE mailname OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT mailname STREQUAL "")
      set(address "${user}@${mailname}")
    endif()
  endif()

  set(maintainer "${name} <${address}>")
  if(NOT maintainer MATCHES "${form}")
    set(maintainer "")
  endif()
  set(${out} "${maintainer}" PARENT_SCOPE)
endfunction()
