# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Pyramid rules' sources, relative to this folder: the program's rules
# library and the fuzz project both build from this one list.
set(VELMORA_PYRAMID_RULES_SOURCES Board.cpp Deal.cpp Play.cpp PyramidGame.cpp PyramidView.cpp TableCursor.cpp TableReader.cpp
    TablePhrases.cpp)
