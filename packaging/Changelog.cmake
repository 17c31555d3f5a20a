# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# velmora_read_changelog(<CHANGELOG.md> [<maintainer> <next version>])
# Reads the one changelog of the project and sets, in the caller's scope:
#   VELMORA_RELEASE_VERSION, VELMORA_RELEASE_DATE  the newest release, empty
#                              when none has been made yet;
#   VELMORA_UNRELEASED         TRUE when the file begins with the changes
#                              since, under "## Unreleased";
#   VELMORA_METAINFO_RELEASES  the <releases> element of the AppStream
#                              metainfo, the releases made (none: empty);
#   VELMORA_DEBIAN_CHANGELOG   the releases as a Debian changelog, signed by
#                              <maintainer>, who builds the package; only when
#                              a maintainer is given (packaging/make-deb.sh).
#                              The unreleased changes come first, as
#                              <next version>~unreleased for the distribution
#                              UNRELEASED, dated SOURCE_DATE_EPOCH.
# A release is "## <version> - <YYYY-MM-DD>", then "- " items whose further
# lines are indented by two spaces; anything before the first heading is the
# file's own introduction. Only the first heading may be "## Unreleased",
# and it alone may list no change yet. The text is split line by line with
# string(FIND) instead of into a CMake list, so a ";" or "[" in an entry stays
# as written.

# The weekday a Debian changelog names, for a date in the Gregorian calendar
# (Sakamoto's method; 0 is Sunday).
function(_velmora_rfc2822_date iso out)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" ignored "${iso}")
  set(year ${CMAKE_MATCH_1})
  set(day ${CMAKE_MATCH_3})
  math(EXPR month "${CMAKE_MATCH_2}") # "08" is not octal here, but drop the zero anyway
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday)
  list(GET months ${index} month)
  set(${out} "${weekday}, ${day} ${month} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

function(_velmora_xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(velmora_read_changelog file)
  set(maintainer "${ARGV1}")
  set(next_version "${ARGV2}")
  set(unreleased FALSE)
  set(in_unreleased FALSE)
  set(headings 0)
  file(READ ${file} text)
  set(version "")
  set(item "") # the XML text of the item being read, its lines joined by spaces
  set(in_item FALSE)
  set(newest_version "")
  set(newest_date "")
  set(xml "")
  set(deb "")
  set(line_number 0)
  # Each heading opens a release and closes the one before; the end of the
  # text closes the last. An item ends at the next item or heading.
  set(text "${text}\n## end")
  while(NOT text STREQUAL "")
    string(FIND "${text}" "\n" newline)
    if(newline EQUAL -1)
      set(line "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${newline} line)
      math(EXPR newline "${newline} + 1")
      string(SUBSTRING "${text}" ${newline} -1 text)
    endif()
    math(EXPR line_number "${line_number} + 1")

    if(line MATCHES "^- (.+)$" OR line MATCHES "^## ")
      if(in_item)
        _velmora_xml_escape("${item}" item)
        if(NOT in_unreleased) # a software centre lists only what was released
          string(APPEND xml "          <li>${item}</li>\n")
        endif()
        set(in_item FALSE)
      endif()
    endif()
    if(line MATCHES "^## ")
      if(in_unreleased)
        if(items GREATER 0)
          string(APPEND deb "\n -- ${maintainer}  ${deb_date}\n")
        endif()
      elseif(NOT version STREQUAL "")
        if(items EQUAL 0)
          message(FATAL_ERROR "${file}: release ${version} lists no change")
        endif()
        string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
        string(APPEND deb "\n -- ${maintainer}  ${deb_date}\n")
      endif()
      if(line STREQUAL "## end" AND text STREQUAL "")
        break()
      endif()
      math(EXPR headings "${headings} + 1")
      set(items 0)
      if(line STREQUAL "## Unreleased")
        if(headings GREATER 1)
          message(FATAL_ERROR "${file}:${line_number}: \"## Unreleased\" comes before every release, "
                              "not after one")
        endif()
        set(unreleased TRUE)
        set(in_unreleased TRUE)
        set(version "Unreleased")
        if(NOT maintainer STREQUAL "")
          string(TIMESTAMP deb_date "%a, %d %b %Y %H:%M:%S +0000" UTC) # SOURCE_DATE_EPOCH when set
        endif()
        continue()
      endif()
      if(NOT line MATCHES "^## ([0-9][0-9A-Za-z.+~]*) - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
        message(FATAL_ERROR "${file}:${line_number}: a release heading is \"## <version> - <YYYY-MM-DD>\" "
                            "or, before every release, \"## Unreleased\"; not \"${line}\"")
      endif()
      set(version ${CMAKE_MATCH_1})
      set(date ${CMAKE_MATCH_2})
      if(in_unreleased AND NOT next_version STREQUAL "" AND NOT version VERSION_LESS next_version)
        message(FATAL_ERROR "${file}: the unreleased changes are to be ${next_version}, "
                            "which is not after the release ${version}")
      endif()
      if(NOT deb STREQUAL "")
        string(APPEND deb "\n")
      endif()
      set(in_unreleased FALSE)
      if(newest_version STREQUAL "")
        set(newest_version ${version})
        set(newest_date ${date})
      endif()
      _velmora_rfc2822_date(${date} deb_date)
      string(APPEND xml "    <release version=\"${version}\" date=\"${date}\">\n"
                        "      <description>\n        <ul>\n")
      string(APPEND deb "velmora (${version}) unstable; urgency=medium\n\n")
    elseif(version STREQUAL "")
      # The introduction before the first release.
    elseif(line MATCHES "^- (.+)$")
      set(item "${CMAKE_MATCH_1}")
      set(in_item TRUE)
      math(EXPR items "${items} + 1")
      if(in_unreleased AND items EQUAL 1)
        if(next_version STREQUAL "" AND NOT maintainer STREQUAL "")
          message(FATAL_ERROR "${file}: the unreleased changes need the version they are to be")
        endif()
        string(APPEND deb "velmora (${next_version}~unreleased) UNRELEASED; urgency=medium\n\n")
      endif()
      string(APPEND deb "  * ${CMAKE_MATCH_1}\n")
    elseif(in_item AND line MATCHES "^  ([^ ].*)$")
      string(APPEND item " ${CMAKE_MATCH_1}")
      string(APPEND deb "    ${CMAKE_MATCH_1}\n")
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "${file}:${line_number}: in a release, a line is a \"- \" item or its "
                          "continuation indented by two spaces, not \"${line}\"")
    endif()
  endwhile()
  if(headings EQUAL 0)
    message(FATAL_ERROR "${file} names no release and no unreleased changes")
  endif()
  if(NOT xml STREQUAL "")
    set(xml "  <releases>\n${xml}  </releases>\n")
  endif()
  set(VELMORA_RELEASE_VERSION "${newest_version}" PARENT_SCOPE)
  set(VELMORA_RELEASE_DATE "${newest_date}" PARENT_SCOPE)
  set(VELMORA_UNRELEASED ${unreleased} PARENT_SCOPE)
  set(VELMORA_METAINFO_RELEASES "${xml}" PARENT_SCOPE)
  if(NOT maintainer STREQUAL "")
    set(VELMORA_DEBIAN_CHANGELOG "${deb}" PARENT_SCOPE)
  endif()
endfunction()
