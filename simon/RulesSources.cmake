# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Simple Simon rules' sources, relative to this folder: the program's rules
# library and the fuzz project both build from this one list.
set(VELMORA_SIMON_RULES_SOURCES SimonRules.cpp SimonGame.cpp)
