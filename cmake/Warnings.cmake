# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings the project's own code is built with, here and in the fuzz
# project. Qt's headers come in through its imported targets as system headers
# (-isystem), so only our code answers for them.
#   -Wshadow: a local or parameter that hides a member or an outer name;
#   -Wnon-virtual-dtor: a view interface deleted through its base;
#   -Woverloaded-virtual: a handler that hides, instead of overriding, a virtual.
# The test command makes every warning an error (CMAKE_COMPILE_WARNING_AS_ERROR=ON);
# a plain build only shows them, so a newer compiler's new warning never stops a build.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
