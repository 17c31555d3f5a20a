# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The plain C++ services the rules use, relative to this folder: the program's
# core library and the fuzz project both build from this one list.
set(VELMORA_CORE_SOURCES Random.cpp)
